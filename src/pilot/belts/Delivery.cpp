/*
 * Carries a held bag to a point above its lane, takes it out of play and starts its belt travel.
 * Start marks the heap busy and runs one sequence, which waits for the extraction and then takes
 * the direct path or the one that waits for a clear belt. The direct path ends the transaction
 * before the belt travel starts, the other only after the pile has been settled. A carry that
 * fails gives the bag back through DirectDrop or FeelReturn.
 */
#include "pilot/belts/Delivery.h"

#include "foundation/AdGamePause.h"

namespace ostravel {
namespace {

constexpr float ExtractionSeconds = 5;
constexpr float BeltWaitSeconds = 4;
constexpr float CarrySeconds = 4;
constexpr float LongestStall = 0.8f;
constexpr float CarryTolerance = 0.025f;     // the carry stops this near its destination
constexpr float AcceptanceTolerance = 0.03f; // and has failed when it stops farther away

/// A span of time on the pause clock, from now.
class Deadline {
public:
    explicit Deadline(float seconds) : end(AdGamePause::UnscaledTime() + seconds) {}
    bool Passed() const { return AdGamePause::UnscaledTime() >= end; }

private:
    float end;
};

} // namespace

void Delivery::Start(PilotBag& bag, float fraction) {
    // The flags are set before the sequence starts, so they already hold in its first step.
    hold.feelQueued = true;
    heap.IsBusy = true;
    hold.feelTransaction = runner.StartPlayCoroutine(FeelFinishDelivery(bag, fraction));
}

Sequence Delivery::FeelFinishDelivery(Handle<PilotBag> bag, float fraction) {
    // The wait ends on extraction, after 5 seconds or once the stall time reaches 0.8. Since two
    // of these leave the bag stuck, the flag is tested again below.
    const Deadline deadline(ExtractionSeconds);
    while (!hold.holdExtracted && !deadline.Passed() && hold.feelStallTime < LongestStall) co_await NextFrame();
    if (!hold.holdExtracted)
        co_await with.rewind.FeelReturn(bag, "game.hint.route_changed");
    else if (mode.DirectTouch() && stage.HybridField())
        co_await DirectFinishDelivery(bag, fraction);
    else
        co_await DeliverWhenBeltIsClear(bag, fraction);
}

Sequence Delivery::DirectFinishDelivery(Handle<PilotBag> bag, float desired) {
    std::optional<float> slot;
    // The belt is asked anew each frame. This wait has no deadline: only a free slot or a reset
    // request ends it.
    while (!(slot = with.belts.HybridEntrySlot(*bag, desired))) {
        if (heap.feelResetRequested) co_return with.release.DirectDrop(false);
        hud.ShowHint("game.hint.make_room");
        co_await NextFrame();
    }

    const Vec3 destination = AboveLane(*bag, *slot);
    // The deadline is made here, so the time spent waiting for a slot does not count against the
    // carry.
    for (const Deadline deadline(CarrySeconds);
         Distance(bag->Position(), destination) > CarryTolerance && !deadline.Passed();) {
        with.mover.FeelMoveSafely(destination);
        co_await NextFrame();
    }

    // A place is not held during the carry, and a thrown bag may have taken it.
    slot = with.belts.HybridEntrySlot(*bag, *slot);
    // The slot can be lost, and the carry can run out of time. A bag 0.028 away at the deadline is
    // still accepted, one 0.04 away is dropped.
    if (slot && Distance(bag->Position(), destination) <= AcceptanceTolerance)
        DirectAccept(*bag, *slot);
    else
        with.release.DirectDrop(false);
}

void Delivery::DirectAccept(PilotBag& bag, float slot) {
    presentation.feel->FeelPresentationReset(true);
    RemoveFromPlay(bag, slot);
    presentation.statistics->RecordSortedBaggage(bag);
    presentation.guidance->FinishClearOwnedCue(bag);
    with.air.ForgetLanding(bag);
    // The hold is given up while this sequence is still running, so nothing below may wait for a
    // frame as if it still owned the transaction.
    EndTransaction();

    runner.StartPlayCoroutine(with.travel.FeelBeltTravel(bag, slot));
    with.afterDrop.Restart();
    with.availability.DirectRefreshAvailability();
    hud.ShowHint(mode.FeelIdleHint());
}

/// Without a playfield a belt takes one bag at a time.
Sequence Delivery::DeliverWhenBeltIsClear(Handle<PilotBag> bag, float fraction) {
    for (const Deadline deadline(BeltWaitSeconds); with.belts.TravellersOn(bag->Color) > 0 && !deadline.Passed();) {
        hud.ShowHint("game.hint.belt_clearing");
        co_await NextFrame();
    }
    // The loop also ends on its deadline, so the belt has to be counted once more.
    if (with.belts.TravellersOn(bag->Color) > 0) co_return co_await with.rewind.FeelReturn(bag, "game.hint.belt_busy");

    const Vec3 destination = AboveLane(*bag, fraction);
    const Deadline deadline(CarrySeconds);
    while (Distance(bag->Position(), destination) > CarryTolerance && !deadline.Passed() &&
           hold.feelStallTime < LongestStall) {
        with.mover.FeelMoveSafely(destination);
        // The carry is recorded too, so that a return from here plays it backwards along with the
        // rest of the hold.
        with.history.RecordFeelFrame(false);
        co_await NextFrame();
    }
    if (Distance(bag->Position(), destination) > AcceptanceTolerance)
        co_return co_await with.rewind.FeelReturn(bag, "game.hint.path_busy");

    RemoveFromPlay(*bag, fraction);
    with.history.Clear();
    runner.StartPlayCoroutine(with.travel.FeelBeltTravel(bag, fraction));
    co_await SettleAfterDelivery();
}

// The heap stays busy throughout, so each way out has to call EndTransaction.
Sequence Delivery::SettleAfterDelivery() {
    while (with.air.ReturningCount() > 0) co_await NextFrame();
    co_await with.settle.SettlePile(false);
    if (!with.settle.SettledWell()) {
        EndTransaction();
        heap.IsReady = false;
        co_return hud.ShowHint("game.hint.unsettled");
    }
    if (heap.feelResetRequested) co_return EndTransaction();

    // This runs before the transaction ends, which keeps the heap busy during the collection.
    if (heap.IsStuckOnYellow()) co_await with.development->CollectLikenessYellow();
    EndTransaction();
    if (heap.IsReady) {
        heap.feedback = heap.RemainingCount > 0 ? mode.FeelIdleHint() : "game.hint.good_shift";
        with.availability.RefreshAvailability();
    } else {
        heap.IsCollectingService = false;
    }
    hud.UpdateHud();
}

void Delivery::EndTransaction() {
    heap.IsBusy = false;
    hold.feelTransaction = {};
}

Vec3 Delivery::AboveLane(const PilotBag& bag, float fraction) const {
    return with.targets.CarryPlanePoint(stage.GetLaneScreenPoint(heap.LaneOf(bag.Color), fraction));
}

void Delivery::RemoveFromPlay(PilotBag& bag, float fraction) {
    heap.CountDelivery(bag, fraction);
    // The reference is to the tally itself, so the loop writes straight into it. Neighbours that
    // moved 0.1 and 0.3 since the grab leave 0.3; with none left it stays 0. The snapshot is read
    // before the hold is let go.
    float& farthest = heap.tally.LastEarlyNeighborMotion = 0;
    for (const auto& [other, pose] : hold.grabSnapshot)
        if (!other->Removed) farthest = std::max(farthest, Distance(pose.Position, other->Position()));
    hold.LetGo();
    if (mode.DirectTouch()) with.release.DirectEndOwnership();
}

} // namespace ostravel
