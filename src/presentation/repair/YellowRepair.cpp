/*
 * Guards and runs the repair of the Yellow lane, with heap.IsBusy marking the heap as occupied
 * while the repair sequence waits for the lane.
 */
#include "presentation/repair/YellowRepair.h"

#include "engine/core/Time.h"
#include "hall/ConveyorLane.h"

namespace ostravel {

bool YellowRepair::CanRepairCurrentHeap() const {
    const bool takesInput = mode.DirectTouch() ? heap.directInputInitialized : heap.IsReady;
    const bool broken = heap.lanes.contains(BagColorId::Yellow) && !heap.IsYellowOperational();
    return takesInput && broken && !heap.IsBusy && !hold.HeldBag && heap.RemainingCount > 0 &&
           !heap.IsCollectingService && !presentation.victory->VictoryVisible();
}

bool YellowRepair::CanOfferRepair() const {
    return mode.DirectTouch() && CanRepairCurrentHeap() && !presentation.settings->InMainMenu() &&
           !presentation.tour->TourOpen() && !presentation.appearance->AppearanceOpen();
}

void YellowRepair::RepairYellow() {
    if (CanRepairCurrentHeap()) runner.StartPlayCoroutine(RepairRoutine());
}

void YellowRepair::RepairWithSign() {
    // Stamped whether or not RepairYellow goes ahead, so callers check CanOfferRepair first, as
    // RepairSign does.
    repairSuccessAt = Time::UnscaledNow();
    RepairYellow();
}

Sequence YellowRepair::RepairRoutine() {
    // Makes CanRepairCurrentHeap false, so no second repair starts until this one is over.
    heap.IsBusy = true;
    co_await heap.LaneOf(BagColorId::Yellow).Repair();
    heap.IsBusy = false;
    hud.ShowHint("game.hint.yellow_ready");
}

} // namespace ostravel
