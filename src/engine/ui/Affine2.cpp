/*
 * Maps an upright rectangle through the transform, and a point back through its inverse.
 */
#include "engine/ui/Affine2.h"

namespace ostravel {

Rect Affine2::Apply(const Rect& rect) const {
    const Vec2 center = Apply(rect.Center());
    // Absolute values keep the box whole under turns: 4 by 2, turned 90 degrees, reaches (1, 2)
    // from its center.
    const Vec2 reach = (glm::abs(xAxis * rect.width) + glm::abs(yAxis * rect.height)) / 2.0f;
    return Rect::FromCorners(center - reach, center + reach);
}

Vec2 Affine2::Undo(Vec2 point) const {
    const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    if (determinant == 0) return Vec2(Infinity);
    const Vec2 moved = point - origin;
    return Vec2(moved.x * yAxis.y - moved.y * yAxis.x, xAxis.x * moved.y - xAxis.y * moved.x) / determinant;
}

} // namespace ostravel
