#include "menus/LocalRidazorStats.h"
#include "soak/Trial.h"
#include "support/game/Bot.h"

namespace ostravel {

void WinHeap(int seed) {
    constexpr std::array FrameRates{20, 30, 60, 144};
    const bool repairs = seed / FrameRates.size() % 2 == 0;
    GameDriver game;
    game.SetFrameRate(FrameRates[seed % FrameRates.size()]);
    game.LaunchGame(seed);
    game.RunUntilReady();
    const int bags = game.Pilot().RemainingCount();
    if (repairs) Bot(game).TapRepairSign();

    RequireVictory(game, seed);
    Require(game.GetHeap().IsYellowOperational() == repairs, "the heap took the other ending");
    const LocalRidazorStats& statistics = LocalRidazorStats::Instance();
    Require(statistics.Heaps() == 1 && statistics.Baggage() == bags,
            fmt::format("the statistics say {} heaps and {} bags", statistics.Heaps(), statistics.Baggage()));
    game.ShutDown();
    RequireNoErrors(game);
}

} // namespace ostravel
