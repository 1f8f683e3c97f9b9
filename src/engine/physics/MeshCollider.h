#pragma once

#include "engine/physics/Collider.h"
#include "engine/render/Assets.h"

namespace ostravel {

/// Fixed scenery in the shape that a mesh has when the collider is made.
class MeshCollider final : public Collider {
public:
    enum class Form {
        ConvexHull,
        Surface, // solid for some way behind each front face, so that nothing sinks in or tunnels through
    };

    MeshCollider(const MeshRef& mesh, Form form, PhysicsMaterialRef material = nullptr);
    ~MeshCollider() override;

    Bounds WorldBounds() const override;

    std::vector<ConvexSolid> Solids(const ShapePlacement& placement) const override;
    std::optional<Penetration> PenetrationOf(const OrientedBox& box) const override;
    void CachePlace() const override { WorldSolids(); }

private:
    static constexpr float SurfaceThickness = 0.5f; // world units

    const std::vector<ConvexSolid>& WorldSolids() const;

    std::vector<Vec3> points; // of a surface, three to a triangle
    Form form;
    mutable std::vector<ConvexSolid> worldSolids;
    mutable std::uint64_t poseStamp = 0; // of worldSolids
};

} // namespace ostravel
