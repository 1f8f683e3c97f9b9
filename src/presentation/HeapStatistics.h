#pragma once

#include "pilot/PilotFamily.h"

#include <set>

namespace ostravel {

/// Adds the shipped game's bags and heaps to the player's lifetime totals, each once.
class HeapStatistics final : PilotFamily, public StatisticsHooks {
public:
    using PilotFamily::PilotFamily;

    void RecordSortedBaggage(PilotBag& bag) override;
    void RecordCompletedHeap() override;
    void ResetStatisticsCycle() override;

private:
    std::set<Handle<PilotBag>> lifetimeSorted;
    bool lifetimeHeapRecorded = false;
};

} // namespace ostravel
