#pragma once

#include "engine/core/Math.h"
#include "engine/core/Time.h"

namespace ostravel {

/// Paces an animation a frame at a time. The first frame already moves, and the last one reaches 1 exactly.
class TweenClock {
public:
    explicit TweenClock(float seconds) : duration(std::max(seconds, ShortestDuration)) {}

    /// False once the frame that reached 1 has been shown.
    bool Advance(float delta = Time::Delta()) {
        if (elapsed >= duration) return false;
        elapsed += delta;
        return true;
    }

    float Linear() const { return Clamp01(elapsed / duration); }
    float Smooth() const { return SmoothStep(Linear()); }
    float EaseIn() const { return Square(Linear()); }
    float EaseOut() const { return 1 - Square(1 - Linear()) * (1 - Linear()); }
    /// 0 at both ends and 1 halfway.
    float Arch() const { return std::sin(Pi * Linear()); }

private:
    static constexpr float ShortestDuration = 0.01f;

    float duration;
    float elapsed = 0;
};

} // namespace ostravel
