#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/UiRect.h"

namespace ostravel {

/// How an on/off switch is painted. Lengths are fractions of its track.
struct SwitchLook {
    Color trackOff, trackOn;
    Vec2 thumbMin, thumbMax; // when off
    float thumbTravel;

    /// From off, 0, to on, 1.
    void Paint(Graphic& track, UiRect& thumb, float on) const {
        const Vec2 shift(thumbTravel * on, 0);
        track.SetColor(Lerp(trackOff, trackOn, on));
        thumb.SetAnchors(thumbMin + shift, thumbMax + shift);
    }
};

} // namespace ostravel
