/*
 * Holds a box in local units beside a copy of it placed in the world. WorldBox, WorldBounds and
 * CachePlace go through Placed, which renews the copy when the object has moved. Solids instead
 * builds from the placement it is given and leaves the copy alone.
 */
#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/OrientedBox.h"

namespace ostravel {

/// A box in its object's own units.
class BoxCollider final : public Collider {
public:
    explicit BoxCollider(Vec3 size = Vec3(1), Vec3 center = {}, PhysicsMaterialRef material = nullptr);

    Vec3 Size() const { return size; }
    void SetSize(Vec3 value);
    Vec3 Center() const { return center; }
    void SetCenter(Vec3 value);

    OrientedBox WorldBox() const { return Placed().box; }
    Bounds WorldBounds() const override { return Placed().bounds; }

    std::vector<ConvexSolid> Solids(const ShapePlacement& placement) const override;
    std::optional<Penetration> PenetrationOf(const OrientedBox& box) const override;
    void CachePlace() const override { Placed(); }

private:
    struct InWorld {
        OrientedBox box;
        Bounds bounds;
        std::uint64_t poseStamp = 0;
    };

    OrientedBox BoxAt(const ShapePlacement& placement) const;
    const InWorld& Placed() const;
    void Reshape(Vec3 newSize, Vec3 newCenter);

    Vec3 size;
    Vec3 center;
    // Mutable as const queries fill it; the first one after a move writes here.
    mutable InWorld placed;
};

} // namespace ostravel
