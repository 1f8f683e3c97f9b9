#pragma once

#include "pilot/modes/BasicReach.h"
#include "pilot/modes/DevelopmentHand.h"

namespace ostravel {

/// The basic and dense-48 modes. A free bag floats over the frozen heap; it is routed when it is let go at its own
/// dock, or merely tapped, and put back otherwise.
class BasicPlay final : public DevelopmentHand {
public:
    BasicPlay(const PilotContext& context, const Needs& needs)
        : DevelopmentHand(context, needs), reach(context, needs.picker, needs.availability) {}

    void PointerDown(Vec2 point) override;
    void PointerMove(Vec2 point) override;
    void PointerUp(Vec2 point) override;
    void UpdateHold() override;
    bool CanTake(PilotBag& bag) override { return BasicReach::HasExtractionExit(bag) && reach.TryGetPickPoint(bag); }

private:
    void Lift(PilotBag& bag, Vec2 point);
    const ConveyorLane* LaneAt(Vec2 point) const;
    Sequence Route(Handle<PilotBag> bag);
    Sequence RideAway(Handle<PilotBag> bag);
    Sequence Return(Handle<PilotBag> bag);

    BasicReach reach;
    float heldDepth = 0; // of the plane, facing the camera, on which the finger moves
    Vec3 pointerOffset;  // from the finger's point on that plane to where the bag lay
    Vec3 grabOffset;     // how the bag is drawn out of the heap
};

} // namespace ostravel
