/*
 * Plays one bag at a time with a press, a drag and a release. Pressing a removable bag freezes the
 * rest of the heap; moves then only set a target, toward which UpdateHold eases the bag frame by
 * frame. The release raises heap.IsBusy and starts a coroutine that either rides the bag away and
 * lets the heap settle, or puts the bag back. Both coroutines clear the flag near their end, and
 * until then moves and releases are ignored.
 */
#include "pilot/modes/BasicPlay.h"

#include "engine/core/Time.h"
#include "hall/ConveyorLane.h"
#include "pilot/flight/Rewind.h"
#include "pilot/hand/BagPicker.h"
#include "pilot/heap/Availability.h"
#include "pilot/heap/MoveBag.h"
#include "pilot/heap/PileSettle.h"

namespace ostravel {
namespace {

constexpr float DragSlop = 0.028f; // of the screen's width
constexpr float FollowRate = 22;   // per second
constexpr float TurnRate = 16;

constexpr float DockSeconds = 0.34f;
constexpr float RideSeconds = 1.08f;
constexpr float ShrinkSeconds = 0.2f;
constexpr float ReturnSeconds = 0.32f;
constexpr float RideScale = 0.62f;

Sequence Shrink(Handle<PilotBag> bag) {
    const Vec3 scale = bag->Object().LocalScale();
    for (float elapsed = 0; elapsed < ShrinkSeconds; elapsed += Time::Delta()) {
        // Eases toward 5% of the scale found on entry. Halfway through, the factor is 1 - 0.95 *
        // 0.5 = 0.525.
        bag->Object().SetLocalScale(scale * (1 - 0.95f * SmoothStep(elapsed / ShrinkSeconds)));
        co_await NextFrame();
    }
}

} // namespace

void BasicPlay::PointerDown(Vec2 point) {
    if (!CanPress() || PressResetCorner(point) || PressRepairCorner(point)) return;
    PilotBag* bag = with.picker.Pick(point);
    if (!bag) return;
    if (bag->IsRemovable) return Lift(*bag, point);

    ++heap.tally.blockedPicks;
    hud.ShowHint("game.hint.suitcase_above");
}

void BasicPlay::Lift(PilotBag& bag, Vec2 point) {
    Grab(bag, point);
    hold.Begin(heap);
    // Kinematic, the others keep their places while the bag is out, so it still fits when Return
    // puts it back.
    for (PilotBag& other : heap.Remaining()) other.Body->SetKinematic(true);
    bag.EnableBagContacts(false);

    heldDepth = stage.DepthOf(bag.Position()) - 0.55f;
    // Keeps the grip where the finger landed: for an unmoved finger, the sum in PointerMove gives
    // the same target as the one set below.
    pointerOffset = bag.Position() - stage.PointAtDepth(point, heldDepth);
    grabOffset =
        BasicReach::HasClearExit(bag, Up) ? Up * 0.36f - stage.ViewForward() * 0.34f : Back * 0.9f + Up * 0.04f;
    hold.heldTarget = bag.Position() + grabOffset;
    hud.ShowHint("game.hint.drag_matching");
}

void BasicPlay::PointerMove(Vec2 point) {
    if (!hold.HeldBag || heap.IsBusy) return;
    // Stays set once the slop is passed, so a finger that comes back to its start still counts as
    // dragging. On a screen 1000 wide the slop is 28.
    if (HasLeftPress(point, DragSlop)) hold.dragging = true;
    if (hold.dragging) hold.heldTarget = stage.PointAtDepth(point, heldDepth) + pointerOffset + grabOffset;
}

void BasicPlay::UpdateHold() {
    if (!hold.HeldBag) return;
    PilotBag& bag = *hold.HeldBag;
    bag.SetFeelPose(Lerp(bag.Position(), hold.heldTarget, EaseFactor(FollowRate, Time::Delta())),
                    Slerp(bag.Rotation(), hold.heldRotation, EaseFactor(TurnRate, Time::Delta())));
}

void BasicPlay::PointerUp(Vec2 point) {
    if (!hold.HeldBag || heap.IsBusy) return;
    PilotBag& bag = *hold.HeldBag;
    // The dragging flag is read below and the grab snapshot in Return, so LetGo has to leave both
    // intact.
    hold.LetGo();
    heap.IsBusy = true;

    const ConveyorLane& own = heap.LaneOf(bag.Color);
    // A tap needs no dock under the finger, but a lane that is out of order sends even a tapped
    // bag back.
    const bool routed = (!hold.dragging || LaneAt(point) == &own) && own.IsOperational();
    runner.StartPlayCoroutine(routed ? Route(bag) : Return(bag));
}

/// Between two docks it is the first lane, not the nearer one.
const ConveyorLane* BasicPlay::LaneAt(Vec2 point) const {
    for (const auto& [color, lane] : heap.lanes)
        if (IsAtDock(*lane, point)) return lane;
    return nullptr;
}

Sequence BasicPlay::Route(Handle<PilotBag> bag) {
    co_await RideAway(bag);
    // Taken off the heap first, so that the loop below does not hand this bag back to physics.
    heap.Remove(*bag);
    bag->Object().SetActive(false);

    const bool remain = heap.RemainingCount > 0;
    for (PilotBag& other : heap.Remaining()) other.HandBackToPhysics({}, {});
    hud.ShowHint(remain ? "game.hint.settling" : "game.hint.platform_clear");
    co_await with.settle.SettlePile(false);

    heap.IsBusy = false;
    with.availability.RefreshAvailability();
    hud.ShowHint(remain ? "game.hint.next_suitcase" : "game.hint.done_new");
}

Sequence BasicPlay::RideAway(Handle<PilotBag> bag) {
    const ConveyorLane& lane = heap.LaneOf(bag->Color);
    const float depth = stage.DepthOf(bag->Position()) - 0.5f;
    const Quat rotation = Euler(90, 0, 0); // lying flat, whatever the model

    co_await MoveBag(bag, stage.PointAtDepth(stage.GetLaneScreenPoint(lane, 0), depth), rotation, DockSeconds,
                     RideScale);
    co_await MoveBag(bag, stage.PointAtDepth(stage.GetLaneScreenPoint(lane, 1), depth), rotation, RideSeconds, 1);
    co_await Shrink(bag);
}

Sequence BasicPlay::Return(Handle<PilotBag> bag) {
    const BodyPose rest = hold.grabSnapshot.at(bag);
    co_await MoveBag(bag, rest.Position, rest.Rotation, ReturnSeconds, 1);
    with.rewind.RestoreSnapshotAtOnce();

    heap.IsBusy = false;
    with.availability.RefreshAvailability();
    hud.ShowHint("game.hint.suitcase_returned");
}

} // namespace ostravel
