/*
 * Answers questions about a bag's place and shape, and moves the bag between being placed by the
 * game and being simulated. The pose tests build on BoxAt, so a bag can be tried somewhere without
 * being moved. TakeFromPhysics leaves the contacts as they are, while HandBackToPhysics switches
 * them on again.
 */
#include "pilot/heap/PilotBag.h"

#include "engine/physics/Physics.h"

namespace ostravel {

PilotBag* PilotBag::OwnerOf(const Collider& collider) {
    const RigidBody* body = collider.Body();
    return body ? body->Object().Get<PilotBag>() : nullptr;
}

bool PilotBag::IsSlowerThan(float speed, float spin) const {
    return SquaredLength(Body->Velocity()) <= Square(speed) && SquaredLength(Body->AngularVelocity()) <= Square(spin);
}

Bounds PilotBag::DirectContactBounds() const {
    Bounds bounds = ContactShape->WorldBounds();
    // The main box counts even while it is switched off, unlike the others.
    if (!PhysicalShapes) return bounds;
    for (const Collider* shape : *PhysicalShapes)
        if (shape->IsEnabled()) bounds.Enclose(shape->WorldBounds());
    return bounds;
}

OrientedBox PilotBag::BoxAt(const BoxCollider& box, Vec3 position, Quat rotation) const {
    // The turn from the present rotation to the asked one carries the box along rigidly. A box
    // centred 0.2 to the bag's right ends up 0.2 to its left after a half turn about the vertical.
    const Quat turn = rotation * Inverse(Rotation());
    const OrientedBox now = box.WorldBox();
    return {position + turn * (now.center - Position()), now.halfExtents, turn * now.rotation};
}

bool PilotBag::HybridPoseClear(Vec3 position, Quat rotation) const {
    constexpr float Tolerance = 0.003f;
    for (const BoxCollider* shape : QueryShapes) {
        const OrientedBox box = BoxAt(*shape, position, rotation);
        for (const Collider* other : Physics::OverlapBox(box, Body))
            if (const auto overlap = Physics::Penetrate(box, *other); overlap && overlap->depth > Tolerance)
                return false;
    }
    return true;
}

void PilotBag::EnableBagContacts(bool enabled) {
    // With a list, the main box is switched only if the list holds it.
    if (!PhysicalShapes) return ContactShape->SetEnabled(enabled);
    for (Collider* shape : *PhysicalShapes) shape->SetEnabled(enabled);
}

void PilotBag::TakeFromPhysics() {
    Body->SetKinematic(true);
    Body->Settings().interpolation = BodyInterpolation::None;
    Body->Settings().collisionDetection = CollisionDetection::ContinuousSpeculative;
}

void PilotBag::HandBackToPhysics(Vec3 velocity, Vec3 angularVelocity) {
    EnableBagContacts(true);
    // Dynamic again before the velocities are set, since a kinematic body does not go by them.
    Body->SetKinematic(false);
    Body->Settings().interpolation = BodyInterpolation::Interpolate;
    Body->Settings().collisionDetection = CollisionDetection::ContinuousDynamic;
    Body->SetVelocity(velocity);
    Body->SetAngularVelocity(angularVelocity);
    Body->WakeUp();
}

} // namespace ostravel
