#pragma once

#include "engine/core/Bounds.h"
#include "engine/physics/OrientedBox.h"

#include <glm/gtc/quaternion.hpp>

namespace ostravel {

/// An oriented box with its three axes worked out, as the separating-axis tests want it.
struct AxisBox {
    Vec3 center;
    Vec3 halfExtents;
    glm::mat3 axes;

    static AxisBox Of(const OrientedBox& box) {
        return {box.center, glm::abs(box.halfExtents), glm::mat3_cast(box.rotation)};
    }

    float Volume() const { return 8 * halfExtents.x * halfExtents.y * halfExtents.z; }
    /// Half its extent along the axis, times the axis's length.
    float Reach(Vec3 axis) const { return Dot(glm::abs(axis * axes), halfExtents); }

    Bounds Envelope() const {
        return {center, glm::abs(axes[0]) * halfExtents.x + glm::abs(axes[1]) * halfExtents.y +
                            glm::abs(axes[2]) * halfExtents.z};
    }
};

} // namespace ostravel
