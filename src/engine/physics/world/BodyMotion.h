#pragma once

#include "engine/core/Math.h"

namespace ostravel {

/// What a body and the simulation tell each other between steps.
struct BodyMotion {
    /// What has been applied since the last step.
    struct Push {
        Vec3 linear; // already divided by the mass
        Vec3 torque;
        Vec3 angular; // regardless of the inertia
    };

    Vec3 velocity; // of the centre of mass
    Vec3 angularVelocity;
    Push steady; // per second, through the whole step
    Push sudden;
    bool asleep = false;
    bool roused = false; // its wait before falling asleep starts again
};

} // namespace ostravel
