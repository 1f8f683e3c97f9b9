/*
 * Plays one heap from launch to victory and checks the ending, the statistics and the log. The
 * seed alone picks ending and frame rate.
 */
#include "menus/LocalRidazorStats.h"
#include "soak/Trial.h"
#include "support/game/Bot.h"

namespace ostravel {

void WinHeap(int seed) {
    constexpr std::array FrameRates{20, 30, 60, 144};
    // Neighbouring seeds take the two endings, so that even the short run goes through both.
    const bool repairs = seed % 2 == 0;
    GameDriver game;
    // Halving gives both endings each rate: seeds 2 and 3 run at 30, seeds 4 and 5 at 60.
    game.SetFrameRate(FrameRates[seed / 2 % FrameRates.size()]);
    game.LaunchGame(seed);
    game.RunUntilReady();
    // Counted before any sorting, to compare with the statistics afterwards.
    const int bags = game.Pilot().RemainingCount();
    if (repairs) Bot(game).TapRepairSign();

    RequireVictory(game, seed);
    Require(game.GetHeap().IsYellowOperational() == repairs, "the heap took the other ending");
    const LocalRidazorStats& statistics = LocalRidazorStats::Instance();
    Require(statistics.Heaps() == 1 && statistics.Baggage() == bags,
            fmt::format("the statistics say {} heaps and {} bags", statistics.Heaps(), statistics.Baggage()));
    // Shutting down first lets the log check cover errors from the shutdown as well.
    game.ShutDown();
    RequireNoErrors(game);
}

} // namespace ostravel
