#pragma once

#include "pilot/belts/BeltTravel.h"
#include "pilot/flight/Rewind.h"
#include "pilot/hand/SafeMover.h"

namespace ostravel {

/// Carries the held bag to its lane, takes it out of the game and hands it to the belt.
class Delivery : PilotFamily {
public:
    struct Needs {
        AirTraffic& air;
        const BeltTraffic& belts;
        BeltTravel& travel;
        PileSettle& settle;
        Availability& availability;
        AfterDrop& afterDrop;
        const DropTargets& targets;
        HoldHistory& history;
        SafeMover& mover;
        DirectRelease& release;
        Rewind& rewind;
        const std::unique_ptr<DevelopmentPlay>& development;
    };

    Delivery(const PilotContext& context, const Needs& needs) : PilotFamily(context), with(needs) {}

    /// Makes it the hold's transaction; the heap is busy until it has ended.
    void Start(PilotBag& bag, float fraction);

private:
    Sequence FeelFinishDelivery(Handle<PilotBag> bag, float fraction);
    Sequence DirectFinishDelivery(Handle<PilotBag> bag, float desired);
    void DirectAccept(PilotBag& bag, float slot);
    Sequence DeliverWhenBeltIsClear(Handle<PilotBag> bag, float fraction);
    Sequence SettleAfterDelivery();
    void EndTransaction();
    Vec3 AboveLane(const PilotBag& bag, float fraction) const;
    void RemoveFromPlay(PilotBag& bag, float fraction);

    Needs with;
};

} // namespace ostravel
