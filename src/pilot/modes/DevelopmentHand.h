#pragma once

#include "pilot/DevelopmentPlay.h"
#include "pilot/PilotFamily.h"

namespace ostravel {

class Availability;
class BagPicker;
class DropTargets;
class FrozenHold;
class HeapCycle;
class PileSettle;
class PointerRouter;
class Rewind;

/// What the hands of all development modes share: the two corners of the plain HUD, and the lanes' docks.
class DevelopmentHand : public DevelopmentPlay, protected PilotFamily {
public:
    struct Needs {
        const PointerRouter& pointer;
        HeapCycle& cycle;
        const BagPicker& picker;
        Availability& availability;
        PileSettle& settle;
        FrozenHold& frozen;
        Rewind& rewind;
        DropTargets& targets;
    };

    DevelopmentHand(const PilotContext& context, const Needs& needs) : PilotFamily(context), with(needs) {}

protected:
    // True when the press was the corner's. A working lane's repair corner takes none.
    bool PressResetCorner(Vec2 point);
    bool PressRepairCorner(Vec2 point);

    bool CanPress() const { return heap.IsReady && !heap.IsBusy && !hold.HeldBag; }
    /// Takes the bag, with its plan, without moving anything.
    void Grab(PilotBag& bag, Vec2 point);
    /// The finger has gone farther from its press than that fraction of the screen's width.
    bool HasLeftPress(Vec2 point, float slop) const;
    bool IsAtDock(const ConveyorLane& lane, Vec2 point) const;

    Needs with;
};

} // namespace ostravel
