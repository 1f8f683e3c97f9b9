#pragma once

#include "pilot/heap/Availability.h"

namespace ostravel {

/// The settle that follows a drop, a delivery or a return in the shipped game. At most one runs.
class AfterDrop : PilotFamily {
public:
    AfterDrop(const PilotContext& context, const AirTraffic& air, PileSettle& settle, Availability& availability)
        : PilotFamily(context), air(air), settle(settle), availability(availability) {}

    /// In place of one that is running.
    void Restart();
    /// Unless one is running, or the heap is filling or busy.
    void StartIfIdle();

private:
    Sequence DirectAfterDrop();

    const AirTraffic& air;
    PileSettle& settle;
    Availability& availability;
};

} // namespace ostravel
