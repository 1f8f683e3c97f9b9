#pragma once

#include "engine/core/Bounds.h"

#include <span>
#include <vector>

namespace ostravel {

/// The least convex solid around some points.
class ConvexHull {
public:
    /// The stretch of an axis that the hull covers.
    struct Slab {
        Vec3 axis;
        float min = 0;
        float max = 0;
    };

    /// There must be at least one point.
    explicit ConvexHull(std::span<const Vec3> points);

    const std::vector<Vec3>& Corners() const { return corners; }
    /// One for each face, or pair of opposite faces. The hull is what they have in common.
    const std::vector<Slab>& Slabs() const { return slabs; }
    /// Of unit length; parallel edges count once.
    const std::vector<Vec3>& EdgeDirections() const { return edgeDirections; }
    const Bounds& Envelope() const { return envelope; }
    Slab Project(Vec3 axis) const;

private:
    std::vector<Vec3> corners;
    std::vector<Slab> slabs;
    std::vector<Vec3> edgeDirections;
    Bounds envelope;
};

} // namespace ostravel
