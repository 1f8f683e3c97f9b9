#pragma once

#include "engine/core/Math.h"

#include <span>

namespace ostravel {

/// Two poles without resonance; it bears a cutoff that moves while it works.
class LowPassFilter {
public:
    void SetCutoff(float hertz);
    void Apply(std::span<Vec2> samples);

private:
    float coefficient = 0; // 0 lets everything through
    Vec2 band, low;
};

} // namespace ostravel
