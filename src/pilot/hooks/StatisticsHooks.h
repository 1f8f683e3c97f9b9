#pragma once

namespace ostravel {

class PilotBag;

/// The player's lifetime totals.
class StatisticsHooks {
public:
    virtual ~StatisticsHooks() = default;

    virtual void RecordSortedBaggage(PilotBag& /*bag*/) {}
    virtual void RecordCompletedHeap() {}
    virtual void ResetStatisticsCycle() {}
};

} // namespace ostravel
