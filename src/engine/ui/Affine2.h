#pragma once

#include "engine/core/Rect.h"

namespace ostravel {

/// Scales, turns and moves points of a plane.
struct Affine2 {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    Vec2 Apply(Vec2 point) const { return origin + ApplyToVector(point); }
    Vec2 ApplyToVector(Vec2 vector) const { return xAxis * vector.x + yAxis * vector.y; }
    /// The upright box around the mapped rectangle.
    Rect Apply(const Rect& rect) const;
    /// The point that maps to the given one; not finite when the plane has been scaled to nothing.
    Vec2 Undo(Vec2 point) const;
    /// Applies `inner` first.
    Affine2 operator*(const Affine2& inner) const {
        return {ApplyToVector(inner.xAxis), ApplyToVector(inner.yAxis), Apply(inner.origin)};
    }
    bool operator==(const Affine2&) const = default;
};

} // namespace ostravel
