#pragma once

#include "engine/core/Rect.h"
#include "pilot/PilotFamily.h"

namespace ostravel {

/// Which lane, and where on it, a carried bag would be dropped.
class DropTargets : PilotFamily {
public:
    struct Target {
        ConveyorLane* lane = nullptr;
        float fraction = 0;

        /// There is a lane, of the bag's colour, and it works.
        bool Takes(const PilotBag& bag) const;
    };

    using PilotFamily::PilotFamily;

    /// Of the lanes that accept the screen point, the nearest.
    Target FeelDropAt(Vec2 point) const;
    Rect FeelLaneAcceptanceViewport(const ConveyorLane& lane) const;
    Vec3 CarryPlanePoint(Vec2 screenPoint) const { return stage.DirectAtHeight(screenPoint, heap.carryHeight); }
    void UpdateFeelDropHint();
};

} // namespace ostravel
