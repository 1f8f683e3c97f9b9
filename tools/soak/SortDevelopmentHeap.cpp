#include "soak/Trial.h"
#include "support/game/DevelopmentBot.h"

#include <fmt/format.h>

namespace ostravel {

// These modes fetch no bag back that slides over the edge, so a lost heap is no fault; one that cannot be replaced is.
void SortDevelopmentHeap(int seed) {
    constexpr std::array FrameRates{20, 30, 60, 144};
    const GameOptions modes[] = {
        {.scene = "LuggagePhysicsPilot"},
        {.scene = "LuggagePhysics48"},
        {.scene = "LuggagePhysicsLikeness"},
        {.scene = GameDriver::GameScene, .feelDrag = true},
    };
    const GameOptions& mode = modes[seed % std::size(modes)];
    GameDriver game;
    DevelopmentBot bot(game, seed);
    game.SetFrameRate(FrameRates[seed / std::size(modes) % FrameRates.size()]);
    game.Launch(mode);
    game.RunUntilQuiet();
    const int bags = game.Pilot().RemainingCount();

    if (bot.SortHeap() != DevelopmentBot::Outcome::Emptied) {
        fmt::print("    modes {}: {} ended with {} left, at {}\n", seed, mode.scene, game.Pilot().RemainingCount(),
                   game.GetHeap().feedback);
        Require(!game.Pilot().IsReady() || game.Pilot().Settle().EscapedBodyCount() > 0, "no bag can be taken");
    }
    bot.PressNewPile();
    game.RunUntilQuiet();
    Require(game.Pilot().RemainingCount() == bags, "no new heap came");
    game.ShutDown();
    RequireNoErrors(game);
}

} // namespace ostravel
