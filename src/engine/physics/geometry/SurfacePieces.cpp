#include "engine/physics/geometry/SurfacePieces.h"

namespace ostravel {
namespace {

constexpr float Tolerance = 1e-4f; // world units

/// A flat convex polygon.
struct Facet {
    std::vector<Vec3> corners;
    Vec3 normal;
};

bool Coincide(Vec3 a, Vec3 b) {
    return SquaredLength(a - b) < Square(Tolerance);
}

/// Whether the facet stays flat and convex with a new corner put into one of its edges.
bool CanBulge(const Facet& facet, std::size_t edge, Vec3 corner) {
    const auto& corners = facet.corners;
    if (std::abs(Dot(corner - corners[edge], facet.normal)) > Tolerance) return false;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vec3 inward = Cross(facet.normal, Normalized(corners[(i + 1) % corners.size()] - corners[i]));
        if (i != edge && Dot(corner - corners[i], inward) < -Tolerance) return false;
    }
    return true;
}

bool TryAbsorb(Facet& facet, std::span<const Vec3> triangle) {
    auto& corners = facet.corners;
    for (std::size_t edge = 0; edge < corners.size(); ++edge) {
        const Vec3 from = corners[edge];
        const Vec3 to = corners[(edge + 1) % corners.size()];
        for (std::size_t i = 0; i < 3; ++i) {
            const Vec3& apex = triangle[(i + 2) % 3];
            if (!Coincide(triangle[i], to) || !Coincide(triangle[(i + 1) % 3], from)) continue;
            if (!CanBulge(facet, edge, apex)) return false;
            corners.insert(corners.begin() + static_cast<std::ptrdiff_t>(edge + 1), apex);
            return true;
        }
    }
    return false;
}

ConvexHull Extrude(const Facet& facet, Vec3 offset) {
    std::vector<Vec3> points = facet.corners;
    for (const Vec3& corner : facet.corners) points.push_back(corner + offset);
    return ConvexHull(points);
}

} // namespace

std::vector<ConvexHull> SurfacePieces(std::span<const Vec3> triangles, float thickness) {
    std::vector<Facet> facets;
    Vec3 totalArea;
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const auto triangle = triangles.subspan(i, 3);
        const Vec3 area = Cross(triangle[1] - triangle[0], triangle[2] - triangle[0]);
        if (area == Vec3()) continue;
        totalArea += area;
        if (!std::ranges::any_of(facets, [&](Facet& facet) { return TryAbsorb(facet, triangle); }))
            facets.push_back({{triangle.begin(), triangle.end()}, glm::normalize(area)});
    }

    // Pieces that all reach back the same way neither gape nor stick out beyond the surface's edge.
    constexpr float LeastAgreement = 0.3f; // cosine; a steeper facet would get too thin a piece
    const Vec3 front = Normalized(totalArea);
    std::vector<ConvexHull> pieces;
    pieces.reserve(facets.size());
    for (const Facet& facet : facets)
        pieces.push_back(
            Extrude(facet, (Dot(facet.normal, front) > LeastAgreement ? front : facet.normal) * -thickness));
    return pieces;
}

} // namespace ostravel
