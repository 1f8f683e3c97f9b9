#pragma once

#include "pilot/belts/Delivery.h"
#include "pilot/hand/BagPicker.h"
#include "pilot/hand/DirectHold.h"

namespace ostravel {

/// The shipped game's answer to the finger: presses, catches, taps, double taps, drags and releases.
class DirectHand : PilotFamily {
public:
    static constexpr float DirectTapDuration = 0.26f; // a longer press is a hold

    struct Needs {
        AirTraffic& air;
        PileFill& fill;
        const GripRules& grip;
        Availability& availability;
        const BagPicker& picker;
        const DropTargets& targets;
        ThrowGesture& gesture;
        DirectHold& holder;
        DirectRelease& release;
        Delivery& delivery;
    };

    DirectHand(const PilotContext& context, const Needs& needs) : PilotFamily(context), with(needs) {}

    void DirectPointerDown(Vec2 point);
    void DirectPointerMove(Vec2 point);
    void DirectPointerUp(Vec2 point);
    void DirectCancel();
    void DirectTick();
    /// For a new heap.
    void DirectReset();

    bool DirectInputReady() const { return heap.directInputInitialized && !heap.IsBusy; }
    /// Pixels that the finger may stray before a press is a drag.
    float DirectDragSlop() const;

private:
    bool OverlayTakes(Vec2 point);
    void TakeHold(PilotBag& bag, Vec2 point);
    void CatchReturning(PilotBag& bag);
    void CatchArriving(PilotBag& bag);
    void CountCatch(PilotBag& bag);
    void TickIdle();
    /// False when the bag is still held afterwards, and not on its way to a lane.
    bool FinishTap(PilotBag& bag, Vec2 point);
    bool TrySend(PilotBag& bag);
    bool TryDropOnLane(PilotBag& bag, Vec2 point);

    Needs with;
    // On the pause clock.
    float directDownAt = 0;
    float directRefreshAt = 0;
};

} // namespace ostravel
