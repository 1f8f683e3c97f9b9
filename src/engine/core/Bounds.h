#pragma once

#include "engine/core/Math.h"

#include <array>

namespace ostravel {

/// An axis-aligned box.
struct Bounds {
    Vec3 center;
    Vec3 extents; // half the size

    static Bounds FromCorners(Vec3 min, Vec3 max) { return {(min + max) * 0.5f, (max - min) * 0.5f}; }

    Vec3 Min() const { return center - extents; }
    Vec3 Max() const { return center + extents; }
    Vec3 Size() const { return extents * 2.0f; }
    /// How far the box reaches from its centre along a unit direction.
    float ExtentAlong(Vec3 direction) const { return Dot(glm::abs(direction), extents); }
    /// Bits 0, 1 and 2 of the index choose the greater x, y and z.
    std::array<Vec3, 8> Corners() const;
    bool Contains(Vec3 point) const;
    bool Intersects(const Bounds& other) const;

    void Enclose(Vec3 point) { *this = FromCorners(glm::min(Min(), point), glm::max(Max(), point)); }
    void Enclose(const Bounds& o) { *this = FromCorners(glm::min(Min(), o.Min()), glm::max(Max(), o.Max())); }
    /// The least axis-aligned box around this one after the transformation.
    Bounds Transformed(const Mat4& matrix) const;
};

} // namespace ostravel
