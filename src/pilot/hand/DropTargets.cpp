/*
 * Finds the lane under a screen point and shows the player where the held bag would land. Each
 * lane accepts points in a padded rectangle around its two projected ends, and among the accepting
 * lanes the one whose centre line is nearest wins. Colour plays no part in that choice; Takes
 * judges it afterwards, so a wrong lane can be reported as the target.
 */
#include "pilot/hand/DropTargets.h"

#include "hall/ConveyorLane.h"

namespace ostravel {

bool DropTargets::Target::Takes(const PilotBag& bag) const {
    return lane && lane->ColorId() == bag.Color && lane->IsOperational();
}

DropTargets::Target DropTargets::FeelDropAt(Vec2 point) const {
    Target nearest;
    float least = Infinity;
    for (const auto& [color, lane] : heap.lanes) {
        if (!FeelLaneAcceptanceViewport(*lane).Contains(point / stage.ScreenSize())) continue;
        const Vec2 dock = stage.GetLaneScreenPoint(*lane, 0);
        const Vec2 span = stage.GetLaneScreenPoint(*lane, 1) - dock;
        // With the dock at (100, 100), the receiver at (100, 500) and the finger at (130, 200),
        // the fraction is 0.25 and the distance 30. The floor of 1 avoids a division by zero when
        // both ends project to the same pixel.
        const float fraction = Clamp01(Dot(point - dock, span) / std::max(SquaredLength(span), 1.0f));
        if (const float distance = Distance(point, dock + span * fraction); distance < least) {
            least = distance;
            nearest = {lane, fraction};
        }
    }
    return nearest;
}

// Works in shares of the screen. Ends at heights 0.2 and 0.7 accept from 0.1725 to 0.72.
Rect DropTargets::FeelLaneAcceptanceViewport(const ConveyorLane& lane) const {
    constexpr float Beside = 0.064f; // of the screen's width
    constexpr float Below = 0.055f;  // of the lane's height
    constexpr float Above = 0.04f;
    const Vec2 dock = stage.GetLaneScreenPoint(lane, 0) / stage.ScreenSize();
    const Vec2 receiver = stage.GetLaneScreenPoint(lane, 1) / stage.ScreenSize();
    const float height = std::abs(receiver.y - dock.y);
    return Rect::FromCorners(glm::min(dock, receiver) - Vec2(Beside, Below * height),
                             glm::max(dock, receiver) + Vec2(Beside, Above * height));
}

void DropTargets::UpdateFeelDropHint() {
    if (!hold.HeldBag) return;
    const Target target = FeelDropAt(hold.WantedScreenPoint());
    ConveyorLane* lane = target.lane;
    // Set for a lane of the wrong colour as well; only `valid` tells whether the bag would be
    // taken.
    hold.CurrentDropColor = lane ? std::optional(lane->ColorId()) : std::nullopt;
    const Vec3 landing = lane ? Lerp(lane->DockPoint(), lane->ReceiverPoint(), target.fraction)
                              : CarryPlanePoint(hold.WantedScreenPoint());
    const bool valid = target.Takes(*hold.HeldBag) && (hold.holdExtracted || hold.feelPullCommitted);
    presentation.feel->FeelPresentationTarget(lane, landing, valid);
}

} // namespace ostravel
