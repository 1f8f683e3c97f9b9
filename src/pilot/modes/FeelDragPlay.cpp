/*
 * Turns a press, a drag and a release into a bag that is pulled out along its plan, carried, and
 * then delivered or returned. PointerMove notes what the finger asks for: corridor.pullFraction
 * while the bag is still in the heap, and hold.heldTarget for the time after. UpdateHold does the
 * moving, leg by leg, until EndLeg sets holdExtracted. PointerUp ends in Deliver, in TakeBack or,
 * for a tap on a bag that must be pulled, in simply letting go.
 */
#include "pilot/modes/FeelDragPlay.h"

#include "engine/core/Time.h"
#include "hall/ConveyorLane.h"
#include "pilot/belts/Delivery.h"
#include "pilot/flight/Rewind.h"
#include "pilot/hand/BagPicker.h"
#include "pilot/hand/DropTargets.h"
#include "pilot/hand/FrozenHold.h"
#include "pilot/hand/SafeMover.h"

namespace ostravel {
namespace {

// In fractions of the screen's width.
constexpr float DragSlop = 0.018f;
constexpr float ReplanDrag = 0.025f;
constexpr float FullLiftDrag = 0.1f;
constexpr float FullPullDrag = 0.11f;

// Cosines between the drag and the plan's gesture.
constexpr float ReplanAlignment = 0.35f;
// A cosine of 0.18 is about 80 degrees; a drag farther off the gesture than that pulls nothing.
constexpr float LeastAlignment = 0.18f;

constexpr float ReplanTurn = 20; // degrees since the last plan was asked for
constexpr float Unmoved = 0.006f;
constexpr float CommittingPull = 0.62f;
constexpr float LegTolerance = 0.012f;
constexpr float ReleasingRise = 0.75f; // of the bag's own height

} // namespace

void FeelDragPlay::PointerDown(Vec2 point) {
    // The order counts: the reset corner is asked before CanPress, so it answers even while the
    // heap is busy or a bag is held, and the repair corner only after it.
    if (PressResetCorner(point) || !CanPress() || PressRepairCorner(point)) return;
    if (PilotBag* bag = with.picker.FeelPick(point)) bag->IsRemovable ? Take(*bag, point) : Refuse(*bag, point);
}

void FeelDragPlay::Take(PilotBag& bag, Vec2 point) {
    Grab(bag, point);
    // The gesture is worked out from hold.heldPlan, so Grab has to come first.
    hold.heldGesture = with.frozen.ExtractionGesture(hold.heldPlan, point);
    detour.ResetFeelDetour();
    corridor = {};
    feelHeldRestHeight = bag.VisualBounds().Size().y;

    presentation.feel->FeelPresentationGrab(bag);
    hud.ShowHint(bag.ExtractionState == ExtractionState::Tap ? "game.hint.tap_or_drag" : "game.hint.pull_edge");
}

void FeelDragPlay::Refuse(PilotBag& bag, Vec2 point) {
    ++heap.tally.blockedPicks;
    if (ShowFeelSupportingLoad(bag, point)) return;

    presentation.feel->FeelPresentationBlocked(bag, point);
    // PlanOf is asked only once the bag is known to have a plan.
    const bool noGrip = heap.extractionPlans.contains(bag) && !heap.PlanOf(bag).HasComfortableGrip;
    hud.ShowHint(noGrip ? "game.hint.free_edge" : "game.hint.neighbor_first");
}

bool FeelDragPlay::ShowFeelSupportingLoad(PilotBag& bag, Vec2 point) {
    if (supports.GetPressureReason(&bag) != FeelPressureReason::SupportingLoad) return false;
    presentation.feel->FeelPresentationPressure(bag, supports.GetPressureUpperOwner(&bag), point);
    hud.ShowHint("game.hint.bag_above");
    return true;
}

bool FeelDragPlay::FollowsFinger() const {
    return hold.HeldBag && !hold.feelReturning && !hold.feelQueued && !heap.IsBusy;
}

void FeelDragPlay::PointerMove(Vec2 point) {
    if (!FollowsFinger()) return;
    hold.lastPointer = point;
    // The slop counts only until the drag begins; afterwards the finger may come back to its press
    // without ending it. On a screen 1000 wide it is 18.
    if (!hold.dragging && !HasLeftPress(point, DragSlop)) return;

    const Vec2 drag = point - hold.pressScreen;
    hold.dragging = true;
    with.frozen.FeelBeginHold(drag);
    if (!hold.holdExtracted && !hold.feelPullCommitted) Pull(drag);
    AimAtFinger();
    with.targets.UpdateFeelDropHint();
}

/// A free bag rises whichever way the finger goes; another only follows its plan.
void FeelDragPlay::Pull(Vec2 drag) {
    // Comes first, so that the lines below read the plan and gesture that hold afterwards.
    if (WantsAnotherWayOut(drag)) with.frozen.Replan(drag);

    const float distance = Length(drag) / stage.ScreenSize().x;
    // A lift counts distance alone: 0.05 of the width gives 0.5. A pull is also weighted by its
    // direction: 0.055 of the width at alignment 0.5 gives 0.5 * 0.86 = 0.43.
    if (hold.heldPlan.State == ExtractionState::Tap)
        corridor.pullFraction = distance / FullLiftDrag;
    else if (const float alignment = Alignment(drag); alignment > LeastAlignment)
        corridor.pullFraction = distance / FullPullDrag * Lerp(0.72f, 1, alignment);
    else
        corridor.pullFraction = 0;
    // No clamp is needed above, because a fraction past 1 is also past CommittingPull and Commit
    // sets it to 1.
    if (corridor.pullFraction >= CommittingPull) Commit();
}

float FeelDragPlay::Alignment(Vec2 drag) const {
    // A drag shorter than one unit has no usable direction; 0 lies below LeastAlignment, so it
    // pulls nothing.
    return SquaredLength(drag) < 1 ? 0 : Dot(Normalized(drag), Normalized(hold.heldGesture));
}

bool FeelDragPlay::WantsAnotherWayOut(Vec2 drag) const {
    // The plan may change only while the bag still lies at its first point, on the first leg and
    // with its support in place.
    const bool undecided = hold.heldPlan.State == ExtractionState::DragOnly && corridor.OnFirstLeg() &&
                           !hold.feelSupportReleased &&
                           Distance(hold.HeldBag->Position(), hold.heldPlan.Points[0]) < Unmoved;
    // The turn keeps a finger that holds one direction from asking for a new plan on every move.
    return undecided && Alignment(drag) < ReplanAlignment && HasLeftPress(hold.lastPointer, ReplanDrag) &&
           Angle(Vec3(drag, 0), Vec3(with.frozen.FeelPlannedIntent(), 0)) > ReplanTurn;
}

/// From now on the bag comes all the way out, whatever the finger does.
void FeelDragPlay::Commit() {
    hold.feelPullCommitted = true;
    corridor.pullFraction = 1;
}

void FeelDragPlay::AimAtFinger() {
    hold.heldTarget = with.targets.CarryPlanePoint(hold.WantedScreenPoint());
}

void FeelDragPlay::UpdateHold() {
    if (!hold.HeldBag || !hold.holdStarted || hold.feelReturning) return;
    // feelQueued does not stop the walk, only the carrying and the drop hint, so a bag queued
    // inside the heap still gets to the end of its corridor.
    if (!hold.holdExtracted) WalkCorridor(*hold.HeldBag);
    // Also in the frame in which it has come free.
    if (hold.holdExtracted && !hold.feelQueued) mover.FeelMoveSafely(hold.heldTarget);

    history.RecordFeelFrame(false);
    if (!hold.feelQueued) with.targets.UpdateFeelDropHint();
}

void FeelDragPlay::WalkCorridor(PilotBag& bag) {
    const ExtractionPlan& plan = hold.heldPlan;
    const Vec3 before = bag.Position();
    // Before the support is released a retreat along the corridor goes unswept. Afterwards other
    // bags may have fallen into the gap, so every step goes through FeelMoveSafely.
    if (!hold.feelSupportReleased && corridor.IsRetracing(plan, before))
        mover.MoveUnswept(corridor.Target(plan));
    else
        mover.FeelMoveSafely(corridor.Target(plan));

    // A bag 0.4 high lets go once it has risen 0.3. The call repeats in later frames above that
    // height, so ReleaseFeelSupport has to bear being called again.
    if (plan.State == ExtractionState::Tap && bag.Position().y - plan.Points[0].y >= ReleasingRise * feelHeldRestHeight)
        with.frozen.ReleaseFeelSupport();
    if (Distance(bag.Position(), corridor.LegEnd(plan)) < LegTolerance) EndLeg();

    // The floor keeps the speed finite in a frame whose delta is 0.
    const float speed = Distance(before, bag.Position()) / std::max(Time::Delta(), 0.0001f);
    presentation.feel->FeelPresentationTension(bag, plan.Points[1] - plan.Points[0],
                                               hold.holdExtracted ? 0 : corridor.pullFraction, speed);
}

/// The first leg of a pull takes the bag out from under the others; a lift lets them go as it rises.
void FeelDragPlay::EndLeg() {
    // Asked before corridor.EndLeg, which may move on from the first leg.
    if (corridor.OnFirstLeg() && hold.heldPlan.State == ExtractionState::DragOnly) with.frozen.ReleaseFeelSupport();
    if (!corridor.EndLeg(hold.heldPlan)) return;

    hold.holdExtracted = true;
    // Aimed anew because UpdateHold moves the bag towards heldTarget in this same frame.
    AimAtFinger();
    with.frozen.ReleaseFeelSupport();
    hud.ShowHint("game.hint.release_anywhere");
}

void FeelDragPlay::PointerUp(Vec2 point) {
    if (!FollowsFinger()) return;
    // The release counts as a last move, so a quick flick can still start the drag, and even
    // commit, before the choice below.
    PointerMove(point);
    hold.dragging ? Drop(*hold.HeldBag) : Tap(*hold.HeldBag);
}

void FeelDragPlay::Drop(PilotBag& bag) {
    const DropTargets::Target target = with.targets.FeelDropAt(hold.WantedScreenPoint());
    // A committed bag is accepted even if it has not yet come out of its corridor.
    if (target.Takes(bag) && (hold.holdExtracted || hold.feelPullCommitted)) return Deliver(bag, target.fraction);

    const bool closed = target.lane && !target.lane->IsOperational();
    // Any closed lane gives the hint, but only the bag's own lane counts in the tally.
    if (closed && target.lane->ColorId() == bag.Color) ++heap.tally.UnavailableRouteCount;
    TakeBack(bag, closed ? "game.hint.belt_closed" : "game.hint.bag_returned");
}

void FeelDragPlay::Tap(PilotBag& bag) {
    if (hold.heldPlan.State != ExtractionState::Tap) {
        hold.LetGo();
        presentation.feel->FeelPresentationReset(false);
        return hud.ShowHint("game.hint.pull_edge");
    }

    // A tap has no drag, so the hold is begun here with an empty one before the bag is delivered
    // or returned.
    with.frozen.FeelBeginHold({});
    if (heap.LaneOf(bag.Color).IsOperational()) return Deliver(bag, 0);
    ++heap.tally.UnavailableRouteCount;
    TakeBack(bag, "game.hint.yellow_closed");
}

void FeelDragPlay::Deliver(PilotBag& bag, float fraction) {
    // Sets the pull to 1 for a tap as well, so that the walk goes on to the end without a finger.
    Commit();
    delivery.Start(bag, fraction);
}

void FeelDragPlay::TakeBack(PilotBag& bag, std::string_view reason) {
    hold.feelTransaction = runner.StartPlayCoroutine(with.rewind.FeelReturn(bag, reason));
}

} // namespace ostravel
