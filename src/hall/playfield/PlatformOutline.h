#pragma once

#include "engine/core/Math.h"
#include "engine/render/Assets.h"

#include <vector>

namespace ostravel {

/// The platform's rim seen from above: a convex ring of (x, z) points that runs clockwise.
class PlatformOutline {
public:
    static constexpr float RimHeight = 0.38f; // over the floor

    /// The same ring as it is painted, in the plane of the hall's art.
    static std::vector<Vec2> ArtworkPoints();

    PlatformOutline() = default;
    explicit PlatformOutline(std::vector<Vec2> points);

    /// From the nearest edge's line, positive inside. The point's height plays no part.
    float InsideDistance(Vec3 point) const;
    /// A flat floor that slopes up to the rim. Its texture coordinates are 1 on the floor and 0 on the rim.
    MeshRef CreateBowlMesh(float floorHeight) const;

private:
    std::vector<Vec2> outline;
    std::vector<Vec2> inwardNormals; // of the edge that starts at each point
};

} // namespace ostravel
