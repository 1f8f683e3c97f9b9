/*
 * Box tests and transformation on centre and half size, where touching faces count as meeting, so
 * a point on a face is contained.
 */
#include "engine/core/Bounds.h"

namespace ostravel {

std::array<Vec3, 8> Bounds::Corners() const {
    std::array<Vec3, 8> corners;
    for (std::size_t i = 0; i < corners.size(); ++i)
        corners[i] = center + extents * Vec3(i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1);
    return corners;
}

bool Bounds::Contains(Vec3 point) const {
    return Intersects({point, {}});
}

bool Bounds::Intersects(const Bounds& other) const {
    const Vec3 gap = glm::abs(other.center - center) - (extents + other.extents);
    return gap.x <= 0 && gap.y <= 0 && gap.z <= 0;
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
    // Absolute values, as a turned axis may point backwards: a unit-extent box turned 45° about y
    // reaches 0.71 + 0.71 = 1.41 along x.
    const auto reach = [&](int axis) { return glm::abs(Vec3(matrix[axis])) * extents[axis]; };
    return {TransformPoint(matrix, center), reach(0) + reach(1) + reach(2)};
}

} // namespace ostravel
