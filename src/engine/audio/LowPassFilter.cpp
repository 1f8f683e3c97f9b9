/*
 * Filters in place, keeping band and low between calls so that consecutive blocks join without a
 * seam.
 */
#include "engine/audio/LowPassFilter.h"

#include "engine/audio/Audio.h"

namespace ostravel {

void LowPassFilter::SetCutoff(float hertz) {
    constexpr float Lowest = 10, Highest = 20000;
    // From 20000 up the filter is off. Below that the tangent's argument stays under about 1.42,
    // short of the pole at half pi.
    coefficient = hertz < Highest ? std::tan(Pi * std::max(hertz, Lowest) / Audio::Frequency) : 0;
}

void LowPassFilter::Apply(std::span<Vec2> samples) {
    if (coefficient == 0) return;
    constexpr float Damping = std::numbers::sqrt2_v<float>;
    const float scale = 1 / (1 + coefficient * (coefficient + Damping));
    for (Vec2& sample : samples) {
        const Vec2 bandNow = (band + (sample - low) * coefficient) * scale;
        sample = low + bandNow * coefficient;
        band = 2.0f * bandNow - band;
        low = 2.0f * sample - low;
    }
}

} // namespace ostravel
