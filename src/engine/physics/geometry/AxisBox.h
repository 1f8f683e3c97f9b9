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
        return {box.center, Magnitudes(box.halfExtents), glm::mat3_cast(box.rotation)};
    }

    float Volume() const { return 8 * halfExtents.x * halfExtents.y * halfExtents.z; }
    /// Half its extent along the axis, times the axis's length.
    float Reach(Vec3 axis) const { return Dot(Magnitudes(axis * axes), halfExtents); }

    Bounds Envelope() const {
        return {center, Magnitudes(axes[0]) * halfExtents.x + Magnitudes(axes[1]) * halfExtents.y +
                            Magnitudes(axes[2]) * halfExtents.z};
    }

private:
    /// Unlike glm::abs this has no branches, which on these signs would be mispredicted half the time.
    static Vec3 Magnitudes(Vec3 v) { return {std::abs(v.x), std::abs(v.y), std::abs(v.z)}; }
};

} // namespace ostravel
