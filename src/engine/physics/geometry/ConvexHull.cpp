/*
 * Builds a hull once from loose points, with Bullet finding its corners, edges and faces. From
 * these the constructor works out the envelope, the distinct edge directions and a slab for each
 * distinct face normal. Edges come before slabs, since a flat hull makes its side normals from
 * them.
 */
#include "engine/physics/geometry/ConvexHull.h"

#include <LinearMath/btConvexHullComputer.h>

namespace ostravel {
namespace {

using HullEdge = btConvexHullComputer::Edge;

/// Adds the direction unless it is zero or the list has one parallel to it.
void AddDistinct(std::vector<Vec3>& directions, Vec3 direction) {
    constexpr float LeastSine = 1e-5f;
    if (direction == Vec3()) return;
    const Vec3 unit = glm::normalize(direction);
    // The cross product of unit vectors is as long as the sine between them, so opposite ones
    // count as parallel too: a cube's six faces leave three normals.
    const auto isParallel = [&](Vec3 other) { return SquaredLength(Cross(unit, other)) < Square(LeastSine); };
    if (std::ranges::none_of(directions, isParallel)) directions.push_back(unit);
}

Vec3 FaceNormal(const HullEdge& first, const std::vector<Vec3>& corners) {
    // Sums a fan of triangles from one corner, which gives twice the face's area along its normal,
    // so slivers hardly sway it.
    const Vec3& origin = corners[first.getSourceVertex()];
    Vec3 area;
    for (const HullEdge* edge = first.getNextEdgeOfFace(); edge != &first; edge = edge->getNextEdgeOfFace())
        area += Cross(corners[edge->getSourceVertex()] - origin, corners[edge->getTargetVertex()] - origin);
    return area;
}

} // namespace

ConvexHull::ConvexHull(std::span<const Vec3> points) : envelope{points.front(), {}} {
    btConvexHullComputer hull;
    hull.compute(&points.front().x, sizeof(Vec3), static_cast<int>(points.size()), 0, 0);
    // Bullet snaps its own copies of the corners to a grid.
    for (int i = 0; i < hull.vertices.size(); ++i) corners.push_back(points[hull.original_vertex_index[i]]);
    for (const Vec3& corner : corners) envelope.Enclose(corner);

    for (int i = 0; i < hull.edges.size(); ++i)
        AddDistinct(edgeDirections,
                    corners[hull.edges[i].getTargetVertex()] - corners[hull.edges[i].getSourceVertex()]);

    std::vector<Vec3> normals;
    for (int i = 0; i < hull.faces.size(); ++i) AddDistinct(normals, FaceNormal(hull.edges[hull.faces[i]], corners));
    // For a square in the x-y plane, the normal along z crossed with edges along x and y gives
    // side normals along y and x.
    if (normals.size() == 1) // a flat hull has no faces at its sides
        for (const Vec3& edge : edgeDirections) AddDistinct(normals, Cross(normals.front(), edge));
    for (const Vec3& normal : normals) slabs.push_back(Project(normal));
}

ConvexHull::Slab ConvexHull::Project(Vec3 axis) const {
    Slab slab{axis, Infinity, -Infinity};
    for (const Vec3& corner : corners) {
        const float along = Dot(corner, axis);
        slab.min = std::min(slab.min, along);
        slab.max = std::max(slab.max, along);
    }
    return slab;
}

} // namespace ostravel
