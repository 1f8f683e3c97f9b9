#pragma once

#include "pilot/hand/DirectRelease.h"
#include "pilot/hand/HoldHistory.h"

namespace ostravel {

/// Takes back a hold that came to nothing. The feel-drag mode plays it backwards; the shipped game just drops the bag.
class Rewind : PilotFamily {
public:
    Rewind(const PilotContext& context, HoldHistory& history, DirectRelease& release, Availability& availability)
        : PilotFamily(context), history(history), release(release), availability(availability) {}

    /// `reason` is the text key of the hint that follows, and must outlast the sequence.
    Sequence FeelReturn(Handle<PilotBag> bag, std::string_view reason);
    /// Puts every bag back exactly as it was when the hold began.
    Sequence RestoreSnapshot();
    /// The same without waiting for the physics to find its contacts again.
    void RestoreSnapshotAtOnce();

private:
    Sequence PlayBackwards();
    void ImposeSnapshot();

    HoldHistory& history;
    DirectRelease& release;
    Availability& availability;
};

} // namespace ostravel
