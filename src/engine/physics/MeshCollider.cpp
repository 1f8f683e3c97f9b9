/*
 * Copies a mesh's triangle corners into a flat list and makes convex solids of them: one hull
 * around all, or many pieces for a surface. Solids serves whatever placement it is given, while
 * WorldSolids keeps the result for the object's present pose until the pose stamp changes. The
 * points are copies, so later changes to the mesh do not reach the collider.
 */
#include "engine/physics/MeshCollider.h"

#include "engine/physics/geometry/ConvexSolid.h"
#include "engine/physics/geometry/ShapePlacement.h"
#include "engine/physics/geometry/SurfacePieces.h"
#include "engine/render/Mesh.h"

namespace ostravel {

MeshCollider::MeshCollider(const MeshRef& mesh, Form form, PhysicsMaterialRef material)
    : Collider(std::move(material)), form(form) {
    if (!mesh) return;
    for (const Mesh::Indices& part : mesh->Parts())
        for (const std::uint32_t index : part) points.push_back(mesh->Vertices().at(index).position);
}

MeshCollider::~MeshCollider() = default;

Bounds MeshCollider::WorldBounds() const {
    const ShapePlacement placement = WorldPlacement();
    // Starts at a placed point, since starting at the world's origin would enclose that too.
    Bounds bounds{placement.Apply(points.empty() ? Vec3() : points.front()), {}};
    for (const Vec3& point : points) bounds.Enclose(placement.Apply(point));
    return bounds;
}

std::vector<ConvexSolid> MeshCollider::Solids(const ShapePlacement& placement) const {
    if (points.empty()) return {};
    std::vector<Vec3> placed;
    placed.reserve(points.size());
    for (const Vec3& point : points) placed.push_back(placement.Apply(point));
    if (form == Form::ConvexHull) return {ConvexSolid(ConvexHull(placed))};

    const bool mirrored = placement.scale.x * placement.scale.y * placement.scale.z < 0;
    // Mirroring turns triangles inside out. Reversing the whole list flips each winding yet keeps
    // the triples together: a b c d e f becomes f e d c b a.
    if (mirrored) std::ranges::reverse(placed);
    std::vector<ConvexSolid> solids;
    for (ConvexHull& piece : SurfacePieces(placed, SurfaceThickness)) solids.emplace_back(std::move(piece));
    return solids;
}

std::optional<Penetration> MeshCollider::PenetrationOf(const OrientedBox& box) const {
    const AxisBox probe = AxisBox::Of(box);
    std::optional<Penetration> deepest;
    for (const ConvexSolid& solid : WorldSolids()) {
        const auto found = solid.Penetrate(probe);
        // On equal depths the earlier piece stays.
        if (found && (!deepest || found->depth > deepest->depth)) deepest = found;
    }
    return deepest;
}

const std::vector<ConvexSolid>& MeshCollider::WorldSolids() const {
    if (poseStamp != Object().PoseStamp()) {
        worldSolids = Solids(WorldPlacement());
        poseStamp = Object().PoseStamp();
    }
    return worldSolids;
}

} // namespace ostravel
