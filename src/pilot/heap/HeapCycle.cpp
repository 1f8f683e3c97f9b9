/*
 * Runs the change from one heap to the next as coroutines: clear the old bags, wait a frame,
 * spawn, fill in direct touch, settle, then open the heap for play. ResetPile chooses between an
 * immediate restart, a request that ProcessFeelResetRequest carries out later, and a refusal. The
 * heap's IsBusy and IsReady flags tell the rest of the game where this stands.
 */
#include "pilot/heap/HeapCycle.h"

#include "hall/ConveyorLane.h"

namespace ostravel {

Sequence HeapCycle::BringHeap(std::string_view readyHint) {
    if (!TrySpawn()) co_return;
    if (mode.DirectTouch()) co_await with.fill.FillPile();
    co_await with.settle.SettlePile(true);
    if (mode.DirectTouch())
        with.fill.FinishFill();
    else
        heap.IsBusy = false;

    // Only the likeness mode can end unready here, when the pile has not settled well.
    heap.IsReady = !mode.likeness || with.settle.SettledWell();
    with.availability.RefreshAvailability();
    if (!heap.IsReady)
        hud.ShowHint("game.hint.unsettled");
    else
        hud.ShowHint(mode.gameFeel ? mode.FeelIdleHint() : readyHint);
}

// The try covers the whole body, so an exception from any step goes to the runner and BringHeap
// stops before the fill.
bool HeapCycle::TrySpawn() try {
    if (mode.gameFeel) FeelResetState();
    with.spawner.SpawnPile();
    if (mode.gameFeel) presentation.feel->FeelPresentationInitialize();
    with.lighting.DepthLighting();
    return true;
} catch (const std::exception& error) {
    runner.Fail(error);
    return false;
}

void HeapCycle::ResetPile() {
    if (mode.DirectTouch()) return RestartDirectCycle();
    if (mode.gameFeel && IsOccupied()) {
        heap.feelResetRequested = true;
        if (hold.HeldBag) with.pointer.CancelPointer();
        heap.IsReady = false;
        hud.ShowHint("game.hint.finishing");
    } else if ((heap.IsReady || mode.likeness) && !heap.IsBusy && !hold.HeldBag) {
        // The likeness mode may also replace a heap that is not ready, since BringHeap can leave
        // it so.
        runner.StartPlayCoroutine(ResetRoutine());
    }
}

void HeapCycle::ProcessFeelResetRequest() {
    if (!heap.feelResetRequested) return;
    // Cancelling is all that this call does; whether the heap is free is looked at on a later one.
    if (hold.HeldBag) return with.pointer.CancelPointer();
    if (IsOccupied()) return;
    heap.feelResetRequested = false;
    ResetPile();
}

bool HeapCycle::IsOccupied() const {
    return hold.HeldBag || heap.IsBusy || with.belts.FeelHasTravellers() || with.air.ReturningCount() > 0;
}

// Running coroutines are stopped before the new ResetRoutine starts, or it would be stopped with
// them. The pending request is dropped too, so that it cannot cause a second reset.
void HeapCycle::RestartDirectCycle() {
    CloseOverlays();
    runner.StopAll();
    heap.feelResetRequested = false;
    with.fill.Abandon();
    FeelResetState();
    runner.ClearCycleResources();
    presentation.feel->FeelPresentationRestart();
    // Takes the old bags out of play now; ResetRoutine destroys them.
    for (const auto& bag : heap.bags)
        if (bag) bag->Object().SetActive(false);
    heap.IsCollectingService = false;
    heap.IsBusy = true;
    heap.IsReady = false;
    runner.StartPlayCoroutine(ResetRoutine());
}

void HeapCycle::CloseOverlays() {
    presentation.appearance->AppearanceReset();
    presentation.tour->TourReset();
    presentation.hud->PresentationReset();
    presentation.statistics->ResetStatisticsCycle();
    presentation.settings->CloseSettings();
    presentation.adverts->AdsCancel();
    presentation.adverts->AdsRestart();
}

// A direct restart can run this twice, here and again from TrySpawn, so each step must bear
// repeating.
void HeapCycle::FeelResetState() {
    hold = Hold();
    with.flights.ThrowReset();
    with.finish.FinishReset();
    with.hand.DirectReset();
    with.detour.ResetFeelDetour();
    with.history.Clear();
    with.belts.Clear();
    // Tallies not named here, such as blockedPicks, carry on into the next heap.
    heap.tally.CatchCount = 0;
    heap.tally.LastEarlyNeighborMotion = 0;
    heap.tally.ReleaseEventCount = 0;
    heap.tally.AcceptedDeliveryCount = 0;
    presentation.feel->FeelPresentationReset(false);
}

Sequence HeapCycle::ResetRoutine() {
    if (mode.likeness && !mode.DirectTouch()) with.development->ClearLikenessCue(true);
    heap.IsBusy = true;
    heap.IsReady = false;
    // The shared list is emptied before the first bag is destroyed, so nobody finds a dying bag in
    // it.
    for (const auto& bag : std::exchange(heap.bags, {}))
        if (bag) bag->Object().Destroy();
    // The plans are keyed by the old bags' handles and must go with them.
    heap.extractionPlans.clear();
    co_await NextFrame();

    heap.LaneOf(BagColorId::Yellow).ResetMaintenanceForNewCycle();
    co_await BringHeap("game.hint.new_pile");
}

} // namespace ostravel
