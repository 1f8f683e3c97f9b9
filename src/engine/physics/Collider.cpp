/*
 * Enters a collider in the shared index for as long as it exists and tells the index of its
 * changes.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/world/ColliderIndex.h"

namespace ostravel {

RigidBody* Collider::Body() const {
    // The refresh comes first, as it may change which group this collider belongs to.
    ColliderIndex::Shared().Refresh();
    return group ? group->Body() : nullptr;
}

void Collider::SetMaterial(PhysicsMaterialRef value) {
    material = std::move(value);
    MarkChanged();
}

void Collider::SetContactOffset(float offset) {
    contactOffset = offset;
    MarkChanged();
}

void Collider::OnCreate() {
    ColliderIndex::Shared().Add(*this);
}

void Collider::OnDestroy() {
    ColliderIndex::Shared().Remove(*this);
}

ShapePlacement Collider::WorldPlacement() const {
    return {Object().Position(), Object().Rotation(), Object().WorldScale()};
}

void Collider::MarkChanged() {
    ++revision;
    // Without a group there is nothing to mark, but the revision has still risen.
    if (group) ColliderIndex::Shared().MarkChanged(*group);
}

} // namespace ostravel
