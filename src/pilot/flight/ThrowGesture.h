#pragma once

#include "pilot/PilotFamily.h"

namespace ostravel {

/// Watches the carried bag's last moments, and tells a flick from a drop.
class ThrowGesture : PilotFamily {
public:
    static constexpr float ThrowGestureBoost = 1.15f;

    explicit ThrowGesture(const PilotContext& context);

    /// Once in each frame of a hold.
    void ThrowSampleHeld();
    /// None when letting go now is no throw.
    std::optional<Vec3> ThrowReleaseVelocity() const;
    void ThrowResetSamples();

private:
    static constexpr float Never = -100;

    struct ThrowSample {
        float Time = 0; // on the pause clock
        Vec2 Screen;
        Vec3 Plane; // under that screen point at the carry height
    };

    std::vector<ThrowSample> throwSamples; // oldest first
    float throwLastMotion = Never;
};

} // namespace ostravel
