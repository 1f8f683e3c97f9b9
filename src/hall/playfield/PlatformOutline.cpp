/*
 * Describes the platform's edge as a closed ring of points on the ground, traced from the rim's
 * picture. The constructor gives each edge a normal, InsideDistance measures against those, and
 * CreateBowlMesh turns the same ring into a floor with a low wall. The ring must be convex and run
 * clockwise seen with y up.
 */
#include "hall/playfield/PlatformOutline.h"

#include "engine/render/Mesh.h"
#include "hall/scenery/DeepPlatform.h"

#include <numeric>

namespace ostravel {
namespace {

constexpr float FloorInset = 0.09f; // of the way from the rim to the middle

// In pixels from the top left of the front rim's picture.
constexpr Vec2 PictureSize{1200, 1300};
// Clockwise from the top left corner; reversing the order would turn the normals outwards.
constexpr Vec2 RimPixels[] = {
    {110, 45},   {1090, 45},  {1180, 740}, {1150, 845}, {1080, 945}, {975, 1035}, {820, 1110},
    {600, 1155}, {380, 1110}, {225, 1035}, {120, 945},  {50, 845},   {20, 740},
};

/// For `n` floor vertices followed by `n` on the rim.
Mesh::Indices BowlTriangles(std::uint32_t n) {
    Mesh::Indices triangles;
    for (std::uint32_t i = 2; i < n; ++i) triangles.insert(triangles.end(), {0, i - 1, i});
    for (std::uint32_t i = 0; i < n; ++i) {
        const std::uint32_t j = (i + 1) % n;
        triangles.insert(triangles.end(), {i, n + i, n + j, i, n + j, j});
    }
    return triangles;
}

} // namespace

std::vector<Vec2> PlatformOutline::ArtworkPoints() {
    const Vec2 center = DeepPlatformCenter + DeepPlatformFrontRimOffset;
    std::vector<Vec2> points;
    for (const Vec2& pixel : RimPixels)
        points.push_back(center + (pixel / PictureSize - 0.5f) * Vec2(1, -1) * DeepPlatformFrontRimSize);
    return points;
}

PlatformOutline::PlatformOutline(std::vector<Vec2> points) : outline(std::move(points)) {
    for (std::size_t i = 0; i < outline.size(); ++i) {
        // Neighbouring points must differ, or the edge has no direction.
        const Vec2 along = Normalized(outline[(i + 1) % outline.size()] - outline[i]);
        // A top edge running along (1, 0) gets (0, -1), which points into the ring.
        inwardNormals.emplace_back(along.y, -along.x);
    }
}

// Negative outside. It measures to the edges' lines, so past a corner it can understate the
// distance: 3 beyond one side and 4 beyond the other of a square corner gives -4, not -5.
float PlatformOutline::InsideDistance(Vec3 point) const {
    float least = Infinity;
    for (std::size_t i = 0; i < outline.size(); ++i)
        least = std::min(least, Dot(Vec2(point.x, point.z) - outline[i], inwardNormals[i]));
    return least;
}

MeshRef PlatformOutline::CreateBowlMesh(float floorHeight) const {
    const Vec2 middle = std::accumulate(outline.begin(), outline.end(), Vec2()) / static_cast<float>(outline.size());
    std::vector<Vertex> vertices;
    for (const Vec2& rim : outline) {
        const Vec2 floor = Lerp(rim, middle, FloorInset);
        vertices.push_back({.position = {floor.x, floorHeight, floor.y}, .uv = {1, 1}});
    }
    // The rim points follow in the same order, because BowlTriangles pairs floor vertex i with rim
    // vertex n + i.
    for (const Vec2& rim : outline) vertices.push_back({.position = {rim.x, floorHeight + RimHeight, rim.y}});

    MeshRef mesh =
        Mesh::Create("V9 footprint floor and low rim contacts", std::move(vertices), BowlTriangles(outline.size()));
    mesh->RecalculateNormals();
    return mesh;
}

} // namespace ostravel
