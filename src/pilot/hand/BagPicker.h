#pragma once

#include "pilot/PilotFamily.h"
#include "pilot/flight/AirTraffic.h"

namespace ostravel {

/// Finds the bag that a finger means.
class BagPicker : PilotFamily {
public:
    struct Found {
        PilotBag* bag = nullptr;
        bool catching = false; // it is flying back to the heap, or has not come to rest after a drop
    };

    BagPicker(const PilotContext& context, const AirTraffic& air) : PilotFamily(context), air(air) {}

    /// Exactly under the point, removable or not.
    PilotBag* Pick(Vec2 point) const;
    /// That one, or else a removable bag just beside the point.
    PilotBag* FeelPick(Vec2 point) const;
    /// Also a returning bag that may be caught, but only a bag that offers a comfortable grip.
    Found DirectPickIncludingReturn(Vec2 point) const;

private:
    void EnableCatchable(bool enabled) const;

    const AirTraffic& air;
};

} // namespace ostravel
