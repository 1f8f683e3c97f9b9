#include "soak/Trial.h"

#include "support/game/Bot.h"

namespace ostravel {

void Require(bool holds, std::string_view fault) {
    if (!holds) throw InvalidOperation(std::string(fault));
}

void RequireNoErrors(TestEngine& game) {
    for (const std::string& error : game.Logs().Take(LogLevel::Error)) throw InvalidOperation("logged: " + error);
}

void RequireVictory(GameDriver& game, int seed) {
    const bool sorted = Bot(game, seed).SortHeap();
    const LuggagePhysicsPilot& pilot = game.Pilot();
    Require(sorted, fmt::format("{} bags are left; ready={}, busy={}", pilot.RemainingCount(), pilot.IsReady(),
                                pilot.IsBusy()));
    Require(game.RunUntil([&] { return game.Pilot().Finish().VictoryVisible(); }, 20),
            "the heap is empty, but no victory came");
}

} // namespace ostravel
