/*
 * Guards the lifetime totals against double counting with a set of bags already seen and a flag
 * for the heap, until a reset clears both.
 */
#include "presentation/HeapStatistics.h"

#include "menus/LocalRidazorStats.h"

namespace ostravel {

void HeapStatistics::RecordSortedBaggage(PilotBag& bag) {
    if (mode.DirectTouch() && lifetimeSorted.emplace(bag).second) LocalRidazorStats::Instance().RecordBaggage();
}

void HeapStatistics::RecordCompletedHeap() {
    if (!std::exchange(lifetimeHeapRecorded, true)) LocalRidazorStats::Instance().RecordHeap();
}

void HeapStatistics::ResetStatisticsCycle() {
    lifetimeSorted.clear();
    lifetimeHeapRecorded = false;
}

} // namespace ostravel
