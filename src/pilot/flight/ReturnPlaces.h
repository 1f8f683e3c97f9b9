#pragma once

#include "pilot/flight/AirTraffic.h"

namespace ostravel {

/// Finds a returning bag a free place above the heap.
class ReturnPlaces : PilotFamily {
public:
    ReturnPlaces(const PilotContext& context, AirTraffic& air) : PilotFamily(context), air(air) {}

    /// Reserves the place too. Needs the playfield.
    Vec3 HybridReturnTarget(PilotBag& bag, Quat rotation);
    /// Over the top of the heap, without a look at what is there.
    Vec3 PlainReturnTarget(const PilotBag& bag, Vec3 start) const;

private:
    std::optional<Vec3> FreePlaceOver(PilotBag& bag, Vec3 candidate, Quat rotation) const;
    bool IsReserved(const PilotBag& bag, Vec3 candidate) const;
    float FloorForReturn(Vec3 candidate, const PilotBag& bag) const;
    Vec3 FallbackPlace(const PilotBag& bag, Quat rotation) const;

    AirTraffic& air;
};

} // namespace ostravel
