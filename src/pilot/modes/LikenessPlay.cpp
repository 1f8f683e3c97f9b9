/*
 * Lets a finger pull a bag along its plan, carry it to a dock and let go, or send it with a tap.
 * LikenessPointerMove only sets the pull or the target; UpdateLikenessHold moves the bag towards
 * it and calls ComeFree at the end of the corridor. LikenessPointerUp lets go of the bag, marks
 * the heap busy and starts the sequence that EndingAt chooses.
 */
#include "pilot/modes/LikenessPlay.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "hall/ConveyorLane.h"
#include "pilot/hand/BagPicker.h"
#include "pilot/hand/DropTargets.h"
#include "pilot/hand/FrozenHold.h"
#include "pilot/heap/LuggageExtractionSolver.h"

namespace ostravel {
namespace {

constexpr float DragSlop = 0.028f; // of the screen's width
constexpr float LeastPull = 0.04f; // of the gesture; with less the finger is going the wrong way
constexpr float LegTolerance = 0.006f;
constexpr float TrailSpacing = 0.025f;

} // namespace

void LikenessPlay::LikenessPointerDown(Vec2 point) {
    // The reset corner is asked before IsReady, so a heap that is not ready can still be reset.
    if (heap.IsBusy || hold.HeldBag || PressResetCorner(point) || !heap.IsReady || PressRepairCorner(point)) return;
    PilotBag* bag = with.picker.Pick(point);
    if (!bag) return;

    // Comes before the test below, so a blocked bag is marked too.
    cue.ShowLikenessCue(*bag, point);
    if (!bag->IsRemovable) {
        ++heap.tally.blockedPicks;
        return hud.ShowHint("game.hint.free_neighbor");
    }
    Grab(*bag, point);
    hold.heldGesture = with.frozen.ExtractionGesture(hold.heldPlan, point);
    corridor = {};
    holdObstructionReported = false;
    hud.ShowHint(GrabHint(*bag));
}

std::string_view LikenessPlay::GrabHint(const PilotBag& bag) const {
    if (bag.Color == BagColorId::Yellow && !heap.IsYellowOperational()) return "game.hint.cart_will_take";
    return bag.ExtractionState == ExtractionState::DragOnly ? "game.hint.pull_edge" : "game.hint.tap_to_send";
}

void LikenessPlay::LikenessPointerMove(Vec2 point) {
    if (!hold.HeldBag || heap.IsBusy) return;
    hold.lastPointer = point;
    if (!hold.dragging && !HasLeftPress(point, DragSlop)) return;

    hold.dragging = true;
    // Called on each move of a drag and again at the release, so it has to bear repetition.
    with.frozen.BeginLikenessHold();
    if (hold.holdExtracted)
        hold.heldTarget = with.targets.CarryPlanePoint(point) + carryPointerOffset;
    else
        Pull(point);
}

void LikenessPlay::Pull(Vec2 point) {
    // The share of the gesture covered, sideways movement left out: for a gesture of (100, 0) a
    // drag of (50, 30) gives 5000 / 10000 = 0.5. The floor of 1 avoids a division by zero.
    const float progress =
        Dot(hold.heldGesture, point - hold.pressScreen) / std::max(SquaredLength(hold.heldGesture), 1.0f);
    corridor.pullFraction = Clamp01(progress);
    if (progress < LeastPull) hud.ShowHint("game.hint.pull_out");
}

void LikenessPlay::UpdateLikenessHold() {
    if (!hold.HeldBag || !hold.holdStarted || heap.IsBusy) return;
    if (hold.holdExtracted) return MoveHeldSafely(hold.heldTarget);

    MoveHeldSafely(corridor.Target(hold.heldPlan));
    // A leg ends when the bag has arrived, not when the finger has, as the bag may lag behind or
    // be stopped.
    if (Distance(hold.HeldBag->Position(), corridor.LegEnd(hold.heldPlan)) > LegTolerance) return;
    if (corridor.EndLeg(hold.heldPlan)) ComeFree();
}

void LikenessPlay::ComeFree() {
    hold.holdExtracted = true;
    hold.heldTarget = hold.HeldBag->Position();
    // Keeps the gap between the bag and the finger's point, so that the bag does not jump at the
    // next move.
    carryPointerOffset = hold.heldTarget - with.targets.CarryPlanePoint(hold.lastPointer);
    hud.ShowHint("game.hint.release_matching");
}

void LikenessPlay::MoveHeldSafely(Vec3 target) {
    PilotBag& bag = *hold.HeldBag;
    const Vec3 from = bag.Position();
    const Vec3 next = MoveTowards(from, target, LikenessRoutes::CarrySpeed * Time::Delta());
    // A retreat along the corridor needs no sweep. A bag that is stopped stays where it is and
    // tries again in the next frame.
    if (corridor.IsRetracing(hold.heldPlan, from) || LuggageExtractionSolver::CanSweep(bag, from, next)) {
        bag.Object().SetPosition(next);
        if (Distance(hold.holdTrail.back(), next) > TrailSpacing) hold.holdTrail.push_back(next);
    } else if (!std::exchange(holdObstructionReported, true)) {
        Log::Info("Likeness hold contact: id={}, segment={}, pull={}, from={}, next={}, target={}", bag.Id,
                  corridor.corridorSegment, corridor.pullFraction, ToString(from), ToString(next), ToString(target));
    }
}

void LikenessPlay::LikenessPointerUp(Vec2 point) {
    cue.ClearLikenessCue(false);
    if (!hold.HeldBag || heap.IsBusy) return;
    PilotBag& bag = *hold.HeldBag;
    // Without a drag the hold was never begun and the bag has not moved, so there is nothing to
    // return.
    if (!hold.dragging && bag.ExtractionState != ExtractionState::Tap) {
        hold.LetGo();
        return hud.ShowHint("game.hint.must_pull");
    }

    with.frozen.BeginLikenessHold();
    hold.HeldBag = nullptr;
    heap.IsBusy = true;
    // EndingAt is a plain function, so it reads the flags of the hold now, before the sequence
    // runs.
    runner.StartPlayCoroutine(EndingAt(bag, point));
}

Sequence LikenessPlay::EndingAt(PilotBag& bag, Vec2 point) {
    const ConveyorLane& lane = heap.LaneOf(bag.Color);
    // A drag counts only if the bag has come free and is let go at its own lane's dock; a tap
    // needs neither.
    if (hold.dragging && !(hold.holdExtracted && IsAtDock(lane, point))) return routes.LikenessReturn(bag);
    if (lane.IsOperational()) return routes.LikenessAccept(bag, !hold.dragging);

    ++heap.tally.UnavailableRouteCount;
    return routes.LikenessReturn(bag, "game.hint.yellow_returned");
}

Vec2 LikenessPlay::GetExtractionScreenPoint(PilotBag& bag) const {
    // Goes a little past the end: a gesture of 100 becomes 106, a progress of 1.06, which Pull
    // clamps to a full 1.
    constexpr float Overshoot = 1.06f;
    const ExtractionPlan plan = heap.PlanOf(bag);
    if (plan.Points.size() < 2) return stage.ToScreen(bag.Position());
    if (hold.Holds(bag)) return hold.pressScreen + hold.heldGesture * Overshoot;
    return plan.PickPoint + with.frozen.ExtractionGesture(plan, plan.PickPoint) * Overshoot;
}

} // namespace ostravel
