#pragma once

#include "engine/core/Math.h"
#include "engine/core/Time.h"

namespace ostravel {

/// The way of a switch's thumb from off, 0, to on, 1, on unscaled time. Flipped half-way, it turns back where it is.
class SwitchTravel {
public:
    explicit SwitchTravel(float seconds) : seconds(seconds) {}

    void SnapTo(bool on) { position = on ? 1 : 0; }
    void StepToward(bool on) { position = MoveTowards(position, on ? 1.0f : 0.0f, Time::UnscaledDelta() / seconds); }
    float Eased() const { return SmoothStep(position); }

private:
    float seconds;
    float position = 0;
};

} // namespace ostravel
