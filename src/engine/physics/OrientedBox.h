#pragma once

#include "engine/core/Math.h"

namespace ostravel {

/// A box anywhere in the world.
struct OrientedBox {
    Vec3 center;
    Vec3 halfExtents;
    Quat rotation;

    /// The point itself when it lies inside.
    Vec3 ClosestPoint(Vec3 point) const {
        return center + rotation * glm::clamp(Inverse(rotation) * (point - center), -halfExtents, halfExtents);
    }
};

} // namespace ostravel
