/*
 * Places the box in the world and leaves the exact tests to ConvexSolid. Placed keeps the last box
 * and its bounds, and works them out again when the object's pose stamp differs from the stored
 * one. Changes of size or center pass through Reshape, which empties that cache.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/physics/geometry/ConvexSolid.h"
#include "engine/physics/geometry/ShapePlacement.h"

namespace ostravel {

BoxCollider::BoxCollider(Vec3 size, Vec3 center, PhysicsMaterialRef material)
    : Collider(std::move(material)), size(size), center(center) {}

void BoxCollider::SetSize(Vec3 value) {
    Reshape(value, center);
}

void BoxCollider::SetCenter(Vec3 value) {
    Reshape(size, value);
}

std::vector<ConvexSolid> BoxCollider::Solids(const ShapePlacement& placement) const {
    return {ConvexSolid(AxisBox::Of(BoxAt(placement)))};
}

std::optional<Penetration> BoxCollider::PenetrationOf(const OrientedBox& box) const {
    return ConvexSolid(AxisBox::Of(WorldBox())).Penetrate(AxisBox::Of(box));
}

OrientedBox BoxCollider::BoxAt(const ShapePlacement& placement) const {
    // The abs keeps extents from turning negative under a mirroring scale: size 2 at scale -3
    // gives a half extent of 3.
    return {placement.Apply(center), glm::abs(size * placement.scale) * 0.5f, placement.rotation};
}

const BoxCollider::InWorld& BoxCollider::Placed() const {
    if (placed.poseStamp != Object().PoseStamp()) {
        const OrientedBox box = BoxAt(WorldPlacement());
        placed = {box, AxisBox::Of(box).Envelope(), Object().PoseStamp()};
    }
    return placed;
}

void BoxCollider::Reshape(Vec3 newSize, Vec3 newCenter) {
    size = newSize;
    center = newCenter;
    placed = {};
    MarkChanged();
}

} // namespace ostravel
