#pragma once

#include "pilot/FinishSounds.h"
#include "pilot/belts/BeltPatches.h"
#include "pilot/flight/ReturnPlaces.h"
#include "pilot/heap/AfterDrop.h"

namespace ostravel {

/// Slings a bag that cannot stay where it is back onto the heap.
class Slingshot : PilotFamily {
public:
    Slingshot(const PilotContext& context, AirTraffic& air, const BeltPatches& patches, const FinishSounds& sounds,
              Availability& availability, AfterDrop& afterDrop)
        : PilotFamily(context), air(air), patches(patches), sounds(sounds), availability(availability),
          afterDrop(afterDrop), places(context, air) {}

    /// The belt of `wrongLane`, if there is one, is what gets stretched. Ignored for a bag that is on its way already.
    void DirectStartReturn(PilotBag& bag, ConveyorLane* wrongLane);

private:
    Sequence DirectSlingshot(Handle<PilotBag> bag, ConveyorLane* wrongLane, AirTraffic::DirectReturnJob* job);
    void StretchBelt(ConveyorLane* lane, Vec3 bagPosition);
    Sequence FlyHome(Handle<PilotBag> bag, Vec3 start);
    void LetFall(PilotBag& bag);

    AirTraffic& air;
    const BeltPatches& patches;
    const FinishSounds& sounds;
    Availability& availability;
    AfterDrop& afterDrop;
    ReturnPlaces places;
};

} // namespace ostravel
