#include "engine/physics/world/HullPieceShape.h"

#include "engine/physics/world/BulletMath.h"

#include <algorithm>
#include <cmath>

namespace ostravel {
namespace {

constexpr float Flatness = 1e-4f;  // world units; corners this close to a face's plane lie in it, as pieces are merged
constexpr float LeastSine = 1e-4f; // edges more parallel than this run the same way

} // namespace

HullPieceShape::HullPieceShape(const ConvexHull& hull, Vec3 origin) {
    std::vector<Vec3> corners;
    corners.reserve(hull.Corners().size());
    for (const Vec3& corner : hull.Corners()) {
        corners.push_back(corner - origin);
        addPoint(ToBullet(corners.back()), false);
    }
    recalcLocalAabb();

    // Each slab stands for a face on one side or both; a side that ends in an edge or a corner is no face.
    std::vector<std::pair<int, int>> sides;
    for (const ConvexHull::Slab& slab : hull.Slabs())
        for (const float way : {1.0f, -1.0f}) AddFace(corners, slab.axis * way, sides);

    // A hull whose faces lie within `Flatness` of one another can show one edge from both of them.
    std::ranges::sort(sides);
    const auto [end, last] = std::ranges::unique(sides);
    sides.erase(end, last);
    for (const auto& [from, to] : sides)
        AddEdge(corners[static_cast<std::size_t>(from)], corners[static_cast<std::size_t>(to)]);
}

void HullPieceShape::AddFace(std::span<const Vec3> corners, Vec3 normal, std::vector<std::pair<int, int>>& sides) {
    float offset = -Infinity;
    for (const Vec3& corner : corners) offset = std::max(offset, Dot(corner, normal));
    std::vector<int> loop;
    Vec3 middle;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        if (Dot(corners[i], normal) < offset - Flatness) continue;
        loop.push_back(static_cast<int>(i));
        middle += corners[i];
    }
    if (loop.size() < 3) return;

    middle /= static_cast<float>(loop.size());
    const Vec3 across = Normalized(corners[static_cast<std::size_t>(loop.front())] - middle);
    const Vec3 up = Cross(normal, across);
    const auto angle = [&](int i) {
        const Vec3 arm = corners[static_cast<std::size_t>(i)] - middle;
        return std::atan2(Dot(arm, up), Dot(arm, across));
    };
    std::ranges::sort(loop, {}, angle);

    faces.push_back({ToBullet(normal), offset, static_cast<int>(loops.size()), static_cast<int>(loop.size())});
    for (std::size_t i = 0; i < loop.size(); ++i) {
        const int from = loop[i];
        const int to = loop[(i + 1) % loop.size()];
        const Vec3& start = corners[static_cast<std::size_t>(from)];
        const Vec3 outward = Normalized(Cross(corners[static_cast<std::size_t>(to)] - start, normal));
        loops.push_back(ToBullet(start));
        sidePlanes.push_back({ToBullet(outward), Dot(outward, start)});
        sides.emplace_back(std::min(from, to), std::max(from, to));
    }
}

// Edges are kept in runs of one direction, and a run's edges are kept together, so runs are filled as edges come.
void HullPieceShape::AddEdge(Vec3 from, Vec3 to) {
    const btVector3 direction = ToBullet(Normalized(to - from));
    const auto sameWay = [&](const EdgeRun& run) {
        return run.direction.cross(direction).length2() < Square(LeastSine);
    };
    auto run = std::ranges::find_if(runs, sameWay);
    if (run == runs.end()) {
        runs.push_back({direction, static_cast<int>(edges.size()), 0});
        run = runs.end() - 1;
    }
    edges.insert(edges.begin() + run->first + run->count, {ToBullet(from), ToBullet(to)});
    ++run->count;
    for (auto later = run + 1; later != runs.end(); ++later) ++later->first;
}

} // namespace ostravel
