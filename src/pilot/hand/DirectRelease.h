#pragma once

#include "pilot/flight/Slingshot.h"
#include "pilot/flight/ThrowFlights.h"
#include "pilot/hand/DropTargets.h"

namespace ostravel {

/// Gives the shipped hand's bag back to the physics: to fall, to fly, or to be slung back to the heap.
class DirectRelease : PilotFamily {
public:
    DirectRelease(const PilotContext& context, AirTraffic& air, const DropTargets& targets, ThrowGesture& gesture,
                  ThrowFlights& flights, Slingshot& slingshot, AfterDrop& afterDrop)
        : PilotFamily(context), air(air), targets(targets), gesture(gesture), flights(flights), slingshot(slingshot),
          afterDrop(afterDrop) {}

    /// The bag is free and the player has moved it; one caught in its fall and never dragged is not.
    bool IsCarried() const;
    void DirectDrop(bool allowThrow);
    void DirectEndOwnership();

private:
    void SendOff(PilotBag& bag, std::optional<Vec3> throwVelocity);
    bool IsOutside(const PilotBag& bag) const;

    AirTraffic& air;
    const DropTargets& targets;
    ThrowGesture& gesture;
    ThrowFlights& flights;
    Slingshot& slingshot;
    AfterDrop& afterDrop;
};

} // namespace ostravel
