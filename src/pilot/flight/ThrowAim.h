#pragma once

#include "pilot/belts/BeltTraffic.h"
#include "pilot/flight/ThrowFlight.h"

namespace ostravel {

/// The help that a throw gets: it is caught out of the air near its own lane, and braked when it would overshoot.
class ThrowAim : PilotFamily {
public:
    struct Catch {
        float slot = 0;
        bool predicted = false; // it has not reached the belt yet, but is about to
    };

    ThrowAim(const PilotContext& context, const BeltTraffic& belts) : PilotFamily(context), belts(belts) {}

    /// Where on its lane the bag can be put down from here, if it can. `bottom` is its lowest height.
    std::optional<Catch> ThrowCatchCrossing(PilotBag& bag, const ThrowFlight& flight, float bottom) const;
    /// The horizontal velocity to take away, if any.
    std::optional<Vec3> ThrowAssist(PilotBag& bag, float bottom) const;

private:
    std::optional<float> ThrowPredictNearApproach(const PilotBag& bag, const ThrowFlight& flight,
                                                  const ConveyorLane& lane, float bottom) const;
    bool CanReachBelt(const PilotBag& bag, Catch found) const;
    std::optional<float> DistanceIfApproaching(const PilotBag& bag, const ThrowFlight& flight,
                                               const ConveyorLane& lane) const;
    std::optional<float> Overshoot(const PilotBag& bag, Vec3 landing, Vec3 direction) const;
    Vec3 SeenOnBelt(Vec3 point) const;

    const BeltTraffic& belts;
};

} // namespace ostravel
