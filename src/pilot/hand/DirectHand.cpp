/*
 * Turns pointer events into taps, holds, drags and catches of one bag at a time. A press only
 * takes the bag; the hold itself starts when the finger leaves the slop or stays down long enough,
 * or at once for a catch. Ticks then advance the hold. On release, a tap is tried first, then a
 * drop on a lane, and last the general drop. What is going on is kept in `hold`, which the other
 * parts of the hand share.
 */
#include "pilot/hand/DirectHand.h"

#include "foundation/AdGamePause.h"
#include "hall/ConveyorLane.h"
#include "pilot/flight/ReturnLandingSound.h"

namespace ostravel {

float DirectHand::DirectDragSlop() const {
    return 0.018f * stage.ScreenSize().x;
}

void DirectHand::DirectPointerDown(Vec2 point) {
    if (OverlayTakes(point)) return;
    // A press that takes no bag also forgets the earlier tap, so it cannot become half of a double
    // tap.
    if (!DirectInputReady() || hold.HeldBag || heap.feelResetRequested) return hold.taps.Forget();
    const auto [bag, catching] = with.picker.DirectPickIncludingReturn(point);
    if (!bag || (!catching && !with.grip.DirectCanGrip(*bag))) return hold.taps.Forget();

    hold.taps.Press(*bag, point, stage.ScreenSize().x, !catching && !heap.IsFilling);
    TakeHold(*bag, point);
    if (catching)
        CatchReturning(*bag);
    else if (with.grip.DirectMovingArrival(*bag))
        CatchArriving(*bag);
}

bool DirectHand::OverlayTakes(Vec2 point) {
    return presentation.settings->SettingsPointerDown(point) || presentation.victory->VictoryPointerDown(point) ||
           presentation.hud->PresentationPointerDown(point);
}

void DirectHand::TakeHold(PilotBag& bag, Vec2 point) {
    presentation.guidance->ClarityBeginPress();
    presentation.guidance->FinishFreezeIdleCues();
    hold.Take(bag, heap.PlanOf(bag), point, stage.ToScreen(bag.Position()));
    directDownAt = AdGamePause::UnscaledTime();
    // Motion left over from an earlier hold must not throw this bag.
    with.gesture.ThrowResetSamples();
    with.availability.DirectUpdateCarryHeight();
}

void DirectHand::CatchReturning(PilotBag& bag) {
    with.air.DirectStopReturn(bag);
    with.holder.DirectBeginHold();
    // Keeps the release from being read as a tap.
    hold.dragging = true;
    CountCatch(bag);
    if (auto* landing = bag.Object().Get<ReturnLandingSound>()) landing->Disarm();
}

/// A bag that touches nothing is free at once; any other has to be pulled out.
void DirectHand::CatchArriving(PilotBag& bag) {
    // Asked before the arrival is intercepted and the hold begins, so it describes the bag as the
    // finger found it.
    const bool clear = GripRules::DirectArrivalClear(bag);
    with.fill.Intercept(bag);
    with.holder.DirectBeginHold();
    hold.directArrivalHold = true;
    hold.directArrivalHeight = bag.Position().y;
    if (!clear) return;
    // Only ever raises the carry height: with 2.0 set and the bag caught at 2.6, it becomes 2.6,
    // so the bag need not sink first.
    heap.carryHeight = std::max(heap.carryHeight, hold.directArrivalHeight);
    CountCatch(bag);
}

void DirectHand::CountCatch(PilotBag& bag) {
    // Skips the pulling out. `ThrowGesture` samples only extracted bags, so a caught one can be
    // thrown again without delay.
    hold.feelSupportReleased = hold.holdExtracted = true;
    ++heap.tally.CatchCount;
    presentation.feel->FeelPresentationReset(true);
    presentation.feel->FeelPresentationCaught(bag);
}

void DirectHand::DirectPointerMove(Vec2 point) {
    if (presentation.settings->SettingsPointerMove(point)) return;
    if (!hold.HeldBag || hold.feelQueued || hold.feelReturning || heap.IsBusy) return;
    hold.lastPointer = point;
    // On a screen 1000 wide the finger must move more than 18. Once dragging, coming back inside
    // does not undo it.
    if (hold.dragging || Distance(point, hold.pressScreen) <= DirectDragSlop()) return;
    hold.dragging = true;
    with.holder.DirectBeginHold();
}

void DirectHand::DirectTick() {
    if (!hold.HeldBag) return TickIdle();
    // Reached in every tick after the tap time, so beginning a hold must tolerate being repeated.
    if (AdGamePause::UnscaledTime() - directDownAt >= DirectTapDuration) with.holder.DirectBeginHold();
    if (hold.holdStarted) with.holder.Advance();
}

void DirectHand::TickIdle() {
    constexpr float RefreshPeriod = 0.35f;
    presentation.guidance->ClarityIdle();
    if (!DirectInputReady() || AdGamePause::UnscaledTime() < directRefreshAt) return;
    directRefreshAt = AdGamePause::UnscaledTime() + RefreshPeriod;
    with.availability.RefreshIfStirred();
}

void DirectHand::DirectPointerUp(Vec2 point) {
    if (presentation.settings->SettingsPointerUp(point) || !hold.HeldBag || hold.feelQueued) return;
    PilotBag& bag = *hold.HeldBag;
    // The last position and the elapsed time are applied first, so a quick drag or a long press
    // that no earlier event noticed is not taken for a tap.
    DirectPointerMove(point);
    DirectTick();
    if (!hold.holdStarted && !hold.dragging && FinishTap(bag, point)) return;
    if (!TryDropOnLane(bag, point)) with.release.DirectDrop(true);
}

bool DirectHand::FinishTap(PilotBag& bag, Vec2 point) {
    hold.taps.Record(bag, point);
    if (hold.taps.IsSecondTap()) {
        hold.taps.Forget();
        const bool laneWorks = heap.LaneOf(bag.Color).IsOperational();
        with.availability.DirectUpdateCarryHeight();
        // The plan made at the press may be out of date, so it is worked out again before the bag
        // is sent.
        hold.heldPlan = with.availability.DirectRefreshBag(bag);
        if (hold.heldPlan.State == ExtractionState::Tap && laneWorks && TrySend(bag)) return true;
        presentation.guidance->ClarityTell(laneWorks ? "game.hint.stuck_pull" : "game.hint.yellow_closed", &bag);
    }
    // A failed `TrySend` has already started the hold. Returning false lets `DirectPointerUp` go
    // on to drop the bag.
    if (hold.holdStarted) return false;
    hold.LetGo();
    return true;
}

bool DirectHand::TrySend(PilotBag& bag) {
    with.holder.DirectBeginHold();
    hold.directAutoLift = hold.dragging = true;
    // Gives the automatic lift one step; if the bag is not out after that, the sending fails.
    DirectTick();
    if (!hold.holdExtracted) return false;
    with.delivery.Start(bag, 0);
    return true;
}

bool DirectHand::TryDropOnLane(PilotBag& bag, Vec2 point) {
    // A flick takes precedence over a lane under the finger, and is left to the general drop.
    if (!with.release.IsCarried() || with.gesture.ThrowReleaseVelocity()) return false;
    const DropTargets::Target target = with.targets.FeelDropAt(point + hold.feelGrabScreenOffset);
    if (!target.Takes(bag)) return false;
    hold.directAutoLift = true;
    with.delivery.Start(bag, target.fraction);
    return true;
}

void DirectHand::DirectCancel() {
    // The overlays are cancelled even when no bag is held, since they may own the pointer.
    presentation.hud->CancelRepairOfferPointer();
    presentation.settings->SettingsCancelPointer();
    hold.ForgetTouch();
    presentation.guidance->ClarityForgetEdge();
    if (!hold.HeldBag) return;
    hold.feelTransaction.Stop();
    with.release.DirectDrop(false);
}

void DirectHand::DirectReset() {
    heap.directInputInitialized = false;
    heap.directSettlement.Stop();
    presentation.guidance->ClarityReset();
    // Lets the next idle tick that is ready for input refresh without waiting out the period.
    directRefreshAt = 0;
}

} // namespace ostravel
