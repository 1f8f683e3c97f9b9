/*
 * Fills one heap from the seed, requires it to lie stable with no bag outside, and reports the
 * fill time; errors are checked last, so those of the shutdown count too.
 */
#include "soak/Trial.h"

namespace ostravel {

void FillHeap(int seed) {
    GameDriver game;
    game.LaunchGame(seed);
    game.RunUntilReady();
    LuggagePhysicsPilot& pilot = game.Pilot();
    Require(pilot.Settle().LastSettleStable() && pilot.Settle().EscapedBodyCount() == 0,
            fmt::format("the heap settled with {} bags outside", pilot.Settle().EscapedBodyCount()));
    // From the first drop, in game seconds.
    ReportFigure(pilot.Fill().LastFillSeconds());
    game.ShutDown();
    RequireNoErrors(game);
}

} // namespace ostravel
