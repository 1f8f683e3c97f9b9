#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace ostravel {

class PilotBag;

/// Recognises a double tap. Times are on the pause clock.
class TapRecord {
public:
    static constexpr float DirectDoubleTapGap = 0.36f;

    /// At a release that was a tap.
    void Record(PilotBag& bag, Vec2 point);
    /// At a press; one that is not `eligible` is never the second of two.
    void Press(PilotBag& bag, Vec2 point, float screenWidth, bool eligible);
    bool IsSecondTap() const { return directSecondTap; }
    void Forget() { *this = {}; }

private:
    Handle<PilotBag> directLastTap;
    Vec2 directLastTapPoint;
    float directLastTapAt = -10;
    bool directSecondTap = false;
};

} // namespace ostravel
