/*
 * Finds hits, overlaps and ways out by separating axes. OnEveryAxis projects a box and the solid
 * onto each axis that could part them and hands the caller's test the shifts that make them
 * overlap there; the first false ends the walk. Overlaps asks whether no shift at all will do,
 * Penetrate keeps the shortest way out, and the casts narrow a Passage axis by axis. A ray is a
 * point, so it needs only the solid's face slabs.
 */
#include "engine/physics/geometry/ConvexSolid.h"

namespace ostravel {
namespace {

using Slab = ConvexHull::Slab;

inline Slab Project(const AxisBox& box, Vec3 axis) {
    const float middle = Dot(box.center, axis);
    const float reach = box.Reach(axis);
    return {axis, middle - reach, middle + reach};
}

Slab Project(const ConvexHull& hull, Vec3 axis) {
    return hull.Project(axis);
}

std::array<Slab, 3> FaceSlabs(const AxisBox& box) {
    // A vector times a matrix is dotted with each column, which gives the centre's place along all
    // three axes at once.
    const Vec3 middle = box.center * box.axes;
    const Vec3 min = middle - box.halfExtents;
    const Vec3 max = middle + box.halfExtents;
    return {{{box.axes[0], min.x, max.x}, {box.axes[1], min.y, max.y}, {box.axes[2], min.z, max.z}}};
}

std::span<const Slab> FaceSlabs(const ConvexHull& hull) {
    return hull.Slabs();
}

std::array<Vec3, 3> EdgeDirections(const AxisBox& box) {
    return {box.axes[0], box.axes[1], box.axes[2]};
}

std::span<const Vec3> EdgeDirections(const ConvexHull& hull) {
    return hull.EdgeDirections();
}

/// The shifts along their axis for which the mover overlaps the obstacle.
Slab OverlappingShifts(const Slab& mover, const Slab& obstacle) {
    // A mover over 0 to 2 and an obstacle over 5 to 6 overlap for shifts from 3 to 6.
    return {obstacle.axis, obstacle.min - mover.max, obstacle.max - mover.min};
}

/// Offers `holds` the box's overlapping shifts on each axis that could separate the two, until it answers false.
/// The axes are not all of unit length.
template <class Obstacle, class Test>
bool OnEveryAxis(const AxisBox& box, const Obstacle& obstacle, Test holds) {
    constexpr float LeastSine = 1e-4f; // edges more parallel than this add nothing to the faces
    for (const Slab& face : FaceSlabs(obstacle))
        if (!holds(OverlappingShifts(Project(box, face.axis), face))) return false;
    for (const Slab& face : FaceSlabs(box))
        if (!holds(OverlappingShifts(face, Project(obstacle, face.axis)))) return false;
    for (const Vec3& obstacleEdge : EdgeDirections(obstacle)) {
        for (const Vec3& boxEdge : EdgeDirections(box)) {
            const Vec3 axis = Cross(boxEdge, obstacleEdge);
            if (SquaredLength(axis) < Square(LeastSine)) continue;
            if (!holds(OverlappingShifts(Project(box, axis), Project(obstacle, axis)))) return false;
        }
    }
    return true;
}

/// The stretch of a straight path on which every axis so far shows an overlap.
struct Passage {
    Vec3 direction;
    float exit;
    float entry = -Infinity;
    Vec3 entryNormal;

    /// False once nothing is left of it.
    bool Narrow(const Slab& shifts) {
        const float rate = Dot(direction, shifts.axis);
        // Moving square to the axis changes nothing along it, so the overlap must hold from the
        // start.
        if (rate == 0) return shifts.min <= 0 && shifts.max >= 0;
        const float atMin = shifts.min / rate;
        const float atMax = shifts.max / rate;
        // A negative rate swaps the ends: shifts 3 to 6 at rate -1 give -3 and -6, so the path
        // enters at -6 and leaves at -3, all behind the start.
        const float in = std::min(atMin, atMax);
        exit = std::min(exit, std::max(atMin, atMax));
        if (in > entry) {
            entry = in;
            entryNormal = shifts.axis * std::copysign(1.0f, -rate);
        }
        return entry <= exit && exit >= 0;
    }
};

} // namespace

Bounds ConvexSolid::Envelope() const {
    return std::visit([](const auto& solid) { return solid.Envelope(); }, shape);
}

AxisBox ConvexSolid::Bulk() const {
    if (const auto* box = std::get_if<AxisBox>(&shape)) return *box;
    // A hull is stood for by its envelope, with no turn.
    return {Envelope().center, Envelope().extents, glm::mat3(1)};
}

std::optional<ConvexSolid::Impact> ConvexSolid::Cast(const Ray& ray, float maxDistance) const {
    Passage passage{ray.direction, maxDistance};
    const auto narrow = [&](const Slab& face) {
        const float start = Dot(ray.origin, face.axis);
        // The origin is a mover without width, so the slab less its start is the range of shifts.
        return passage.Narrow({face.axis, face.min - start, face.max - start});
    };
    const bool met =
        std::visit([&](const auto& solid) { return std::ranges::all_of(FaceSlabs(solid), narrow); }, shape);
    if (!met || passage.entry < 0) return std::nullopt;
    return Impact{passage.entry, passage.entryNormal};
}

std::optional<ConvexSolid::Impact> ConvexSolid::Cast(const AxisBox& box, Vec3 direction, float maxDistance) const {
    Passage passage{direction, maxDistance};
    const auto narrow = [&](const Slab& shifts) { return passage.Narrow(shifts); };
    if (!std::visit([&](const auto& solid) { return OnEveryAxis(box, solid, narrow); }, shape)) return std::nullopt;
    if (passage.entry <= 0) return Impact{0, -direction};
    // Axes crossed from edges are not of unit length. The distance needs no such correction, since
    // shifts and rate grow alike with the axis.
    return Impact{passage.entry, glm::normalize(passage.entryNormal)};
}

bool ConvexSolid::Overlaps(const AxisBox& box) const {
    const auto overlaps = [](const Slab& shifts) { return shifts.min <= 0 && shifts.max >= 0; };
    return std::visit([&](const auto& solid) { return OnEveryAxis(box, solid, overlaps); }, shape);
}

std::optional<Penetration> ConvexSolid::Penetrate(const AxisBox& box) const {
    Penetration shortest{{}, Infinity};
    const auto consider = [&](const Slab& shifts) {
        // Stricter than Overlaps, which lets a shift of 0 at either end pass as a touch.
        if (shifts.min >= 0 || shifts.max <= 0) return false;
        const float scale = 1 / Length(shifts.axis);
        // Shifts are measured in multiples of the axis's length: -6 to 2 on an axis of length 2
        // gives a way out of 1 along it.
        const float shift = (shifts.max <= -shifts.min ? shifts.max : shifts.min) * scale;
        // On a tie the earlier axis stays, so faces win over pairs of edges.
        if (std::abs(shift) < shortest.depth) shortest = {shifts.axis * (Sign(shift) * scale), std::abs(shift)};
        return true;
    };
    if (!std::visit([&](const auto& solid) { return OnEveryAxis(box, solid, consider); }, shape)) return std::nullopt;
    return shortest;
}

} // namespace ostravel
