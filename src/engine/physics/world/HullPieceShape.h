#pragma once

#include "engine/physics/geometry/ConvexHull.h"

#include <BulletCollision/CollisionShapes/btConvexHullShape.h>

#include <span>
#include <utility>
#include <vector>

namespace ostravel {

/// A convex piece as Bullet wants it, which also keeps its faces as polygons and its edges by direction, so that a box
/// can be held against it face to face without a search.
class HullPieceShape final : public btConvexHullShape {
public:
    /// A side of the hull that may carry contacts, in the shape's frame.
    struct Face {
        btVector3 normal; // outward, of unit length
        btScalar offset;  // of the face's plane: the most any corner reaches along the normal
        int first; // its corners and its side planes in Loops() and SidePlanes(), counterclockwise about the normal
        int count;
    };

    /// A plane through an edge of a face and along the face's normal; the face lies where `normal · p ≤ offset`.
    struct Plane {
        btVector3 normal;
        btScalar offset;
    };

    /// The edges that run one way, with the direction they share. Opposite edges count as one way.
    struct EdgeRun {
        btVector3 direction; // of unit length
        int first;           // its edges in Edges()
        int count;
    };

    struct Edge {
        btVector3 from, to;
    };

    /// The hull's corners are taken relative to `origin`, which becomes the shape's frame.
    HullPieceShape(const ConvexHull& hull, Vec3 origin);

    /// Bullet keeps the bounds with the margin that they were worked out with.
    void setMargin(btScalar margin) override {
        btConvexHullShape::setMargin(margin);
        recalcLocalAabb();
    }

    std::span<const Face> Faces() const { return faces; }
    std::span<const btVector3> Loop(const Face& face) const { return {&loops[face.first], Size(face.count)}; }
    std::span<const Plane> SidePlanes(const Face& face) const { return {&sidePlanes[face.first], Size(face.count)}; }
    std::span<const EdgeRun> EdgeRuns() const { return runs; }
    std::span<const Edge> Edges(const EdgeRun& run) const { return {&edges[run.first], Size(run.count)}; }

private:
    static std::size_t Size(int count) { return static_cast<std::size_t>(count); }

    void AddFace(std::span<const Vec3> corners, Vec3 normal, std::vector<std::pair<int, int>>& sides);
    void AddEdge(Vec3 from, Vec3 to);

    std::vector<Face> faces;
    std::vector<btVector3> loops;
    std::vector<Plane> sidePlanes;
    std::vector<EdgeRun> runs;
    std::vector<Edge> edges;
};

} // namespace ostravel
