#pragma once

#include "engine/physics/geometry/RigidFrame.h"

#include <LinearMath/btTransform.h>

namespace ostravel {

// Rigid-body mathematics is the same in either handedness, so no axis is flipped.

inline btVector3 ToBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}

inline btTransform ToBullet(const RigidFrame& frame) {
    const Quat q = frame.rotation;
    return btTransform(btQuaternion(q.x, q.y, q.z, q.w), ToBullet(frame.position));
}

inline Vec3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

inline RigidFrame FromBullet(const btTransform& transform) {
    const btQuaternion q = transform.getRotation();
    return {FromBullet(transform.getOrigin()), glm::normalize(Quat(q.w(), q.x(), q.y(), q.z()))};
}

} // namespace ostravel
