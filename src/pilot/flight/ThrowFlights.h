#pragma once

#include "engine/physics/ContactListener.h"
#include "pilot/belts/BeltTravel.h"
#include "pilot/flight/Slingshot.h"
#include "pilot/flight/ThrowAim.h"
#include "pilot/flight/ThrowGesture.h"

namespace ostravel {

/// Launches thrown bags and decides how each flight ends: on its belt, slung back, or just falling.
class ThrowFlights : PilotFamily {
public:
    static constexpr float ThrowForgivenEdge = 0.46f; // how far beside its belt a bag's middle may land

    /// Since the heap began.
    struct Statistics {
        int PlayerThrowCount = 0;
        int ThrowAcceptedCount = 0;
        int ThrowCrossingAcceptedCount = 0;   // of those, the ones caught in the air
        int ThrowTrajectoryAcceptedCount = 0; // and of those, the ones caught by prediction
        int ThrowAssistCount = 0;
        float LastThrowAssistDelta = 0;
        Vec3 LastThrowVelocity;
    };

    ThrowFlights(const PilotContext& context, AirTraffic& air, const BeltTraffic& belts, BeltTravel& travel,
                 ThrowGesture& gesture, Slingshot& slingshot, Availability& availability)
        : PilotFamily(context), air(air), belts(belts), travel(travel), gesture(gesture), slingshot(slingshot),
          availability(availability), aim(context, belts) {}

    /// The bag must be the physics' again.
    void ThrowBegin(PilotBag& bag, Vec3 velocity);
    void ThrowTick();
    void ThrowContact(PilotBag& bag, const Collision& collision);
    /// Every bag in flight becomes one that merely falls.
    void ThrowDisarmAll();
    void ThrowReset();

    const Statistics& Stats() const { return statistics; }
    static float ThrowBottom(const PilotBag& bag);

private:
    void Watch(PilotBag& bag, ThrowFlight& flight);
    void NoticeBrokenLane(const PilotBag& bag, ThrowFlight& flight, float bottom) const;
    void Land(PilotBag& bag, ThrowFlight flight);
    void Assist(PilotBag& bag, ThrowFlight& flight);
    bool ThrowAccept(PilotBag& bag, const ConveyorLane& lane);
    void ThrowCommit(PilotBag& bag, float slot, bool crossing, bool predicted);

    AirTraffic& air;
    const BeltTraffic& belts;
    BeltTravel& travel;
    ThrowGesture& gesture;
    Slingshot& slingshot;
    Availability& availability;
    ThrowAim aim;
    std::vector<Handle<PilotBag>> throwOwners; // a copy to walk while flights end
    Statistics statistics;
};

} // namespace ostravel
