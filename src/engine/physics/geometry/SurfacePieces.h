#pragma once

#include "engine/physics/geometry/ConvexHull.h"

namespace ostravel {

/// Convex pieces that fill `thickness` behind a surface, given as three corners to a triangle with clockwise fronts.
/// Triangles in one plane share a piece where they can, which leaves no seam for a sliding box to catch on.
std::vector<ConvexHull> SurfacePieces(std::span<const Vec3> triangles, float thickness);

} // namespace ostravel
