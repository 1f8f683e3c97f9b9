/*
 * Holds the press and release tests that a development mode builds on. The corner presses return
 * true only when they have acted, and BasicPlay then picks no bag. Distances scale with the
 * screen, not with fixed pixels.
 */
#include "pilot/modes/DevelopmentHand.h"

#include "pilot/PointerRouter.h"
#include "pilot/heap/HeapCycle.h"

namespace ostravel {

bool DevelopmentHand::PressResetCorner(Vec2 point) {
    if (!with.pointer.InResetZone(point)) return false;
    with.cycle.ResetPile();
    return true;
}

bool DevelopmentHand::PressRepairCorner(Vec2 point) {
    if (!with.pointer.InRepairZone(point) || heap.IsYellowOperational()) return false;
    presentation.hud->RepairYellow();
    return true;
}

void DevelopmentHand::Grab(PilotBag& bag, Vec2 point) {
    hold.Take(bag, heap.PlanOf(bag), point, stage.ToScreen(bag.Position()));
}

bool DevelopmentHand::HasLeftPress(Vec2 point, float slop) const {
    return Distance(hold.pressScreen, point) > slop * stage.ScreenSize().x;
}

bool DevelopmentHand::IsAtDock(const ConveyorLane& lane, Vec2 point) const {
    const Vec2 reach = Vec2(0.09f, 0.065f) * stage.ScreenSize();
    // On a 1000 by 2000 screen the point must lie less than 90 across and less than 130 up or down
    // from the dock.
    const Vec2 away = glm::abs(point - stage.GetLaneScreenPoint(lane));
    return away.x < reach.x && away.y < reach.y;
}

} // namespace ostravel
