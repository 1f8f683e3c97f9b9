/*
 * Moves the held bag toward the finger, one frame at a time. Until the bag is free it slides at
 * its seat height, pushes movable neighbours that stand in the way, and creeps upward. When the
 * grip rules find it clear, it is set to its lifted point, and from then on it follows the finger
 * at carry height without pushing. DirectBeginHold has to come before the first Advance, because
 * it takes the bag from the physics and sets the seat height. The stage that a hold has reached is
 * kept in the shared hold record.
 */
#include "pilot/hand/DirectHold.h"

#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "pilot/heap/LuggageExtractionSolver.h"

namespace ostravel {
namespace {

using Solver = LuggageExtractionSolver;

// Nine halvings leave an error of at most 1/512 of the move.
constexpr int Halvings = 9; // of a blocked move, in search of how far it gets
constexpr float ProbeLength = 0.09f;
constexpr float PushAcceleration = 9.5f;
constexpr float PushedSpeed = 0.65f; // a neighbour that is faster is giving way already
constexpr float LongestSlide = 0.25f;
constexpr float LiftSpeed = 2.6f;
constexpr float LongestLiftFrame = 0.04f;

// Bisects the way to the target, on the assumption that what lies beyond a blocked point is
// blocked too. With the way free up to 0.6, the probes go 0.5 clear, 0.75 blocked, 0.625 blocked,
// 0.5625 clear, and so on. The result is the last share that passed the test, or the bag's own
// position when none did.
Vec3 FurthestClearPoint(const PilotBag& bag, Vec3 target) {
    float clear = 0;
    float blocked = 1;
    for (int i = 0; i < Halvings; ++i) {
        const float middle = (clear + blocked) / 2;
        (Solver::CanGoTo(bag, Lerp(bag.Position(), target, middle)) ? clear : blocked) = middle;
    }
    return Lerp(bag.Position(), target, clear);
}

// The clamp works in the box's own axes, so a point inside the box comes back unchanged. Other
// shapes make do with the centre of their bounds.
Vec3 ClosestPoint(const Collider& collider, Vec3 point) {
    const auto* shape = dynamic_cast<const BoxCollider*>(&collider);
    if (!shape) return collider.WorldBounds().center;
    const OrientedBox box = shape->WorldBox();
    const Vec3 local = Inverse(box.rotation) * (point - box.center);
    return box.center + box.rotation * glm::clamp(local, -box.halfExtents, box.halfExtents);
}

} // namespace

void DirectHold::DirectBeginHold() {
    if (hold.holdStarted || !hold.HeldBag) return;
    heap.directSettlement.Stop();
    hold.taps.Forget();
    // Begin records the bodies and the held bag's collision setting, so it runs before
    // TakeFromPhysics.
    hold.Begin(heap);

    PilotBag& bag = *hold.HeldBag;
    bag.TakeFromPhysics();
    bag.EnableBagContacts(true);
    hold.directSeatHeight = bag.Position().y;
    presentation.feel->FeelPresentationGrab(bag);
}

void DirectHold::Advance() {
    // A busy heap halts the hold, except when the bag is being lifted automatically toward its
    // lane.
    if (hold.feelReturning || hold.feelQueued || (heap.IsBusy && !hold.directAutoLift)) return;
    PilotBag& bag = *hold.HeldBag;
    const Vec3 before = bag.Position();
    if (hold.dragging || hold.directAutoLift) FollowFinger(bag);
    hold.holdExtracted ? targets.UpdateFeelDropHint() : ShowTension(bag, before);
    gesture.ThrowSampleHeld();
    presentation.guidance->ClarityHeld();
}

// Release is tried on both sides of the move: first for a bag that is already clear, then for one
// that the slide or the lift has just cleared. The target is worked out again at the end because a
// release switches UnderFinger from seat height to carry height.
void DirectHold::FollowFinger(PilotBag& bag) {
    if (!hold.holdExtracted) DirectTryRelease(bag);
    DirectMove(bag, UnderFinger(), !hold.holdExtracted);
    if (!hold.holdExtracted) {
        if (!hold.directAutoLift) DirectAdvanceLift(bag);
        DirectTryRelease(bag);
    }
    hold.heldTarget = UnderFinger();
    if (hold.holdExtracted) DirectMove(bag, hold.heldTarget, false);
}

Vec3 DirectHold::UnderFinger() const {
    return stage.DirectAtHeight(hold.WantedScreenPoint(),
                                hold.holdExtracted ? heap.carryHeight : hold.directSeatHeight);
}

void DirectHold::DirectTryRelease(PilotBag& bag) {
    if (!grip.DirectLiftClear(bag)) return;
    bag.SetFeelPose(grip.LiftedPoint(bag), hold.heldRotation);
    hold.feelSupportReleased = hold.holdExtracted = true;
    ++heap.tally.ReleaseEventCount;
    // Dropping the samples keeps the drag through the heap out of the velocity of a later throw.
    gesture.ThrowResetSamples();
    presentation.feel->FeelPresentationReleased(bag);
    presentation.feel->DirectHaptic();
    presentation.guidance->ClarityTell("game.hint.transfer_matching", nullptr);
}

// Goes all the way if it can, otherwise as far as it can. The rest is measured after that partial
// move, so pushing and sliding deal only with the part that was blocked.
void DirectHold::DirectMove(PilotBag& bag, Vec3 target, bool push) {
    if (SquaredLength(target - bag.Position()) < 1e-7f) return;
    if (Solver::CanGoTo(bag, target)) return bag.SetFeelPose(target, hold.heldRotation);
    bag.SetFeelPose(FurthestClearPoint(bag, target), hold.heldRotation);
    if (!push) return;
    const Vec3 rest = target - bag.Position();
    SlideAlong(bag, rest, PushNeighbors(bag, ClampLength(rest, ProbeLength)));
}

// Shifts the bag's boxes by the short probe and looks at what they would run into. A contact
// counts only if its direction opposes the probe: for a probe along +x, a contact direction of -x
// adds to the resistance and pushes the neighbour along +x. Immovable neighbours add resistance
// too, since Push is what filters them out.
Vec3 DirectHold::PushNeighbors(const PilotBag& bag, Vec3 probe) {
    directPushed.clear();
    Vec3 resistance;
    for (const BoxCollider* shape : bag.QueryShapes) {
        const OrientedBox box = shape->WorldBox();
        const OrientedBox probed{box.center + probe, box.halfExtents, box.rotation};
        for (const Collider* other : Physics::OverlapBox(probed, bag.Body)) {
            const auto contact = Physics::Penetrate(probed, *other);
            if (!contact || Dot(probe, contact->direction) >= -1e-5f) continue;
            resistance += contact->direction;
            Push(*other, -contact->direction, box.center);
        }
    }
    return resistance;
}

void DirectHold::Push(const Collider& neighbor, Vec3 direction, Vec3 from) {
    RigidBody* body = neighbor.Body();
    if (!body || body->IsKinematic() || std::ranges::count(directPushed, body) > 0) return;
    // Noted before the speed check, so a body touched by several boxes is considered once in a
    // move.
    directPushed.push_back(body);
    if (Length(body->Velocity()) >= PushedSpeed) return;
    // The force acts for one physics step however long the frame was.
    const float force = body->Settings().mass * PushAcceleration * Time::Delta() / Time::PhysicsStep;
    // Mass and step length cancel out: in a frame of 0.02 s a push is worth 9.5 * 0.02 = 0.19 of
    // speed, for light and heavy bags alike.
    body->AddForceAtPoint(direction * force, ClosestPoint(neighbor, from));
}

// Removes the part of the blocked move that runs into the resistance. A rest of (0.1, 0, 0.1)
// against a resistance along -x leaves a slide of (0, 0, 0.1). When neighbours on opposite sides
// cancel out, no plane is left to slide along and the bag stays.
void DirectHold::SlideAlong(PilotBag& bag, Vec3 rest, Vec3 resistance) {
    if (SquaredLength(resistance) <= 0.001f) return;
    const Vec3 slide = ClampLength(ProjectOnPlane(rest, Normalized(resistance)), LongestSlide);
    if (SquaredLength(slide) > 1e-5f) TryReseat(bag, bag.Position() + slide);
}

// Rises along the line of sight, so the bag keeps its place on the screen. A frame of 0.1 s counts
// as 0.04 s and lifts by 0.104 at most, which keeps a stutter from becoming a leap.
void DirectHold::DirectAdvanceLift(PilotBag& bag) {
    const float height =
        std::min(heap.carryHeight, bag.Position().y + std::min(Time::Delta(), LongestLiftFrame) * LiftSpeed);
    if (bag.Position().y < height) TryReseat(bag, stage.DirectAtHeight(stage.ToScreen(bag.Position()), height));
}

// The seat height follows the bag; otherwise the next move toward the finger would pull it back to
// the old height.
void DirectHold::TryReseat(PilotBag& bag, Vec3 position) {
    if (!Solver::CanGoTo(bag, position)) return;
    bag.SetFeelPose(position, hold.heldRotation);
    hold.directSeatHeight = position.y;
}

// A pull of 0.5 and a finger travel of a tenth of the screen's width give 0.28 + 0.25 + 0.1 =
// 0.63. The speed is that of the bag, not of the finger, so a stuck bag shows none.
void DirectHold::ShowTension(PilotBag& bag, Vec3 before) {
    const Vec3 pull = UnderFinger() - bag.Position();
    const float travel = Distance(hold.lastPointer, hold.pressScreen) / stage.ScreenSize().x;
    const float amount = Clamp01(0.28f + 0.5f * Length(pull) + travel);
    const float speed = Distance(before, bag.Position()) / std::max(Time::Delta(), 0.001f);
    presentation.feel->FeelPresentationTension(bag, SquaredLength(pull) > 0.001f ? pull : stage.ViewUp(), amount,
                                               speed);
}

} // namespace ostravel
