/*
 * Runs one coroutine that waits out the fill and all flights, settles the pile, then refreshes
 * availability and the HUD; Restart stops the old run before it starts another.
 */
#include "pilot/heap/AfterDrop.h"

namespace ostravel {

void AfterDrop::Restart() {
    heap.directSettlement.Stop();
    heap.directSettlement = runner.StartPlayCoroutine(DirectAfterDrop());
}

void AfterDrop::StartIfIdle() {
    if (!heap.IsFilling && !heap.IsBusy && !heap.directSettlement.IsRunning()) Restart();
}

Sequence AfterDrop::DirectAfterDrop() {
    while (heap.IsFilling || air.AnyFlying()) co_await NextFrame();
    co_await settle.SettlePile(false);
    // Tested again because a fill, a busy state or a reset request may have begun during the
    // settle.
    if (!heap.IsFilling && !heap.IsBusy && !heap.feelResetRequested && settle.SettledWell()) heap.IsReady = true;
    availability.DirectRefreshAvailability();
    hud.UpdateHud();
}

} // namespace ostravel
