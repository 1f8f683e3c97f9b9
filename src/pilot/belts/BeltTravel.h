#pragma once

#include "pilot/belts/BeltTraffic.h"

namespace ostravel {

/// Takes a bag that has left the game up its belt and into the receiver.
class BeltTravel : PilotFamily {
public:
    BeltTravel(const PilotContext& context, BeltTraffic& belts) : PilotFamily(context), belts(belts) {}

    /// On the belt's art when there is a playfield, else in a plain glide.
    Sequence FeelBeltTravel(Handle<PilotBag> bag, float fraction);
    Sequence HybridBeltTravel(Handle<PilotBag> bag, float fraction, float entryDuration);

private:
    Sequence Glide(Handle<PilotBag> bag, float fraction);
    Sequence Swallow(Handle<PilotBag> bag);

    BeltTraffic& belts;
};

} // namespace ostravel
