/*
 * Record stores the bag, point and time of a tap, and Press compares the next press with them to
 * set the flag that IsSecondTap returns.
 */
#include "pilot/hand/TapRecord.h"

#include "foundation/AdGamePause.h"
#include "pilot/heap/PilotBag.h"

namespace ostravel {

void TapRecord::Record(PilotBag& bag, Vec2 point) {
    directLastTap = bag;
    directLastTapPoint = point;
    directLastTapAt = AdGamePause::UnscaledTime();
}

void TapRecord::Press(PilotBag& bag, Vec2 point, float screenWidth, bool eligible) {
    constexpr float Reach = 0.065f; // of the screen's width
    // All conditions must hold: on a screen 1000 wide, the same bag within 0.36 and at most 65
    // from the last point.
    directSecondTap = eligible && directLastTap.Get() == &bag &&
                      AdGamePause::UnscaledTime() - directLastTapAt <= DirectDoubleTapGap &&
                      Distance(point, directLastTapPoint) <= Reach * screenWidth;
}

} // namespace ostravel
