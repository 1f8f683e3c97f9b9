#pragma once

#include "engine/physics/RigidBody.h"

namespace ostravel {

/// All that is needed to put a body back as it was.
struct BodyPose {
    explicit BodyPose(const RigidBody& body);

    /// The kinematic flag, and a free body's velocities.
    void RestoreMotion(RigidBody& body) const;

    Vec3 Position;
    Quat Rotation;
    bool Kinematic;
    bool Sleeping;
    Vec3 Velocity;
    Vec3 AngularVelocity;
    BodyInterpolation Interpolation;
};

} // namespace ostravel
