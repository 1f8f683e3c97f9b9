/*
 * Copies a body's pose and motion when constructed; RestoreMotion writes back only the kinematic
 * flag and velocities, leaving place, sleep and interpolation to the caller.
 */
#include "pilot/heap/BodyPose.h"

namespace ostravel {

BodyPose::BodyPose(const RigidBody& body)
    : Position(body.Position()), Rotation(body.Rotation()), Kinematic(body.IsKinematic()), Sleeping(body.IsSleeping()),
      Velocity(body.Velocity()), AngularVelocity(body.AngularVelocity()), Interpolation(body.Settings().interpolation) {
}

void BodyPose::RestoreMotion(RigidBody& body) const {
    body.SetKinematic(Kinematic);
    // Velocities are written only once the body is free again.
    if (Kinematic) return;
    body.SetVelocity(Velocity);
    body.SetAngularVelocity(AngularVelocity);
}

} // namespace ostravel
