/*
 * Turns a drop or a tap into sequences run on the host. An accepted bag leaves the pile and rides
 * its lane while a second sequence settles the pile and refreshes eligibility; a refused one locks
 * the input until it is back. Rides, returns and the repair each end by asking the cycle to start
 * the completion sequence, so that whichever ends last can set it off.
 */
#include "prototype2d/play/PlayerMoves.h"

#include "hall/ConveyorLayout.h"
#include "prototype2d/bag/BagJourneys.h"

namespace ostravel {
namespace {

constexpr float RejectedReturnSeconds = 0.32f;
constexpr float BlockedReturnSeconds = 0.2f;

Sequence Ride(Handle<BagPiece> bag, Handle<ConveyorLane> lane) {
    // The points are worked out before the first wait, so the ride keeps to the lane as it stood
    // at the start. With the dock at x = 0 and the receiver at x = 2, the bag is adopted at 0.18
    // and swallowed at 2.22.
    const Vec3 direction = Normalized(lane->ReceiverPoint() - lane->DockPoint());
    const Quat laneRotation = FlatTurn(ConveyorLayout::DirectionRotation(direction));
    const Vec3 adoptedPoint = lane->DockPoint() + direction * 0.18f;
    const Vec3 travelEnd = lane->TravelEnd();
    const Vec3 swallowPoint = lane->ReceiverPoint() + direction * 0.22f;

    co_await AnimateLift(bag, 0.14f);
    co_await AnimateRoutePhase(bag, adoptedPoint, laneRotation, 0.28f, 1.06f);
    co_await AnimateRoutePhase(bag, travelEnd, laneRotation, 1.08f, 0.97f);
    co_await AnimateReceiverSwallow(bag, swallowPoint, laneRotation, 0.24f);
}

} // namespace

void PlayerMoves::Drop(BagPiece& bag, ConveyorLane* lane) {
    const bool accepted = lane && lane->ColorId() == bag.ColorId() && lane->IsOperational();
    host.Run(accepted ? RouteBag(bag, lane) : ReturnRejectedBag(bag, lane));
}

void PlayerMoves::HandleTap(BagPiece& bag) {
    if (bag.TapEligible())
        Drop(bag, lanes.Of(bag.ColorId()));
    else
        host.Run(ReturnWithBlockedFeedback(bag, BlockedReturnSeconds));
}

Sequence PlayerMoves::RouteBag(Handle<BagPiece> bag, Handle<ConveyorLane> lane) {
    // There is no wait between this check and the mark below, so a bag cannot be routed and
    // counted twice.
    if (!bag || bag->IsRouting()) co_return;
    bag->MarkRouting();
    pile.Remove(bag);
    ++state.activeRouteAnimations;
    // Takes the id and position by value, as the ride may end and write the bag off before the
    // pile has settled.
    host.Run(SettleAndHint(bag->Id(), bag->HomePosition()));

    co_await Ride(bag, lane);
    pile.WriteOff(*bag);
    // Counted out before the cycle is asked, since the state is not at rest while a ride is
    // counted.
    state.activeRouteAnimations = std::max(0, state.activeRouteAnimations - 1);
    cycle.TryStartCompletionSequence();
}

Sequence PlayerMoves::SettleAndHint(int removedId, Vec3 removedPosition) {
    co_await settle.SettleAfterRemoval(removedId, removedPosition);
    hints.ScheduleTapHintSequence(eligibility.RefreshEligibility(), TapHints::NewlyFreedTapHintDelay);
}

Sequence PlayerMoves::ReturnRejectedBag(Handle<BagPiece> bag, Handle<ConveyorLane> targetLane) {
    // The flash runs beside the return, which does not wait for it.
    if (targetLane) host.Run(targetLane->FlashRejected());
    co_await ReturnWithBlockedFeedback(bag, RejectedReturnSeconds);
}

Sequence PlayerMoves::ReturnWithBlockedFeedback(Handle<BagPiece> bag, float duration) {
    state.inputLocked = true;
    bag->FlashBlocked();
    co_await AnimateReturn(bag, duration);
    Unlock();
}

Sequence PlayerMoves::RepairYellowLane() {
    if (!lanes.IsYellowBroken() || state.inputLocked) co_return;
    state.inputLocked = true;
    co_await lanes.YellowLane()->Repair();
    // Must precede the search for candidates, which goes by the flags set here.
    eligibility.RefreshEligibility();
    // A hint sequence gives up when it finds the input locked, but it first looks after its delay,
    // by when the lock below is off.
    hints.ScheduleTapHintSequence(hints.GetTapHintCandidates(BagColorId::Yellow), TapHints::RepairedLaneTapHintDelay);
    Unlock();
}

/// The last ride may have ended while the input was locked.
void PlayerMoves::Unlock() {
    state.inputLocked = false;
    cycle.TryStartCompletionSequence();
}

} // namespace ostravel
