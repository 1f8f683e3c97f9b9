#pragma once

#include "pilot/hand/DirectRelease.h"
#include "pilot/hand/HoldHistory.h"

namespace ostravel {

/// Takes back a hold that came to nothing. The feel-drag mode plays it backwards; the shipped game just drops the bag.
class Rewind : PilotFamily {
public:
    Rewind(const PilotContext& context, HoldHistory& history, DirectRelease& release, Availability& availability)
        : PilotFamily(context), history(history), release(release), availability(availability) {}

    /// `reason` is the text key of the hint that follows.
    Sequence FeelReturn(Handle<PilotBag> bag, std::string reason);

private:
    Sequence PlayBackwards();
    void RestoreHeap();
    void RestoreRest();

    HoldHistory& history;
    DirectRelease& release;
    Availability& availability;
};

} // namespace ostravel
