/*
 * Answers two questions for the tour from the state of the heap, the camera and the grip rules,
 * and changes nothing itself. The first tour waits until bags can be seen arriving; a tour opened
 * later wants one bag that can be tapped right away.
 */
#include "presentation/windows/TourExamples.h"

#include "engine/render/Camera.h"
#include "hall/ConveyorLane.h"
#include "pilot/heap/GripRules.h"
#include "pilot/heap/LuggageExtractionSolver.h"
#include "presentation/guidance/ContourCues.h"

namespace ostravel {

bool TourExamples::FirstTourArrivalVisible() const {
    if (with.fill.FillReleasedCount() == 0) return false;
    // A ready heap counts as arrived even if no bag passes the screen test.
    return heap.IsReady ||
           std::ranges::any_of(heap.Remaining(), [this](const PilotBag& bag) { return IsOnScreen(bag); });
}

bool TourExamples::IsOnScreen(const PilotBag& bag) const {
    if (!bag.IsActive()) return false;
    const Vec3 seen = stage.PilotCamera().WorldToViewport(bag.VisualBounds().center);
    // In front of the camera and a little inside the edges: a centre at (0.5, 0.93) counts, one at
    // (0.5, 0.95) does not.
    return seen.z > 0 && seen.x > 0.02f && seen.x < 0.98f && seen.y > 0 && seen.y < 0.94f;
}

TourExamples::Example TourExamples::FindTourExample(const Rect& safeArea) const {
    if (!heap.IsReady || heap.IsBusy || heap.IsFilling || hold.HeldBag) return {};
    for (PilotBag& bag : heap.Remaining()) {
        if (!IsShownFree(bag)) continue;
        const auto grip = LuggageExtractionSolver::TryGetComfortablePickPoint(bag, stage.PilotCamera(),
                                                                              GripRules::FeelPickPatchRadius);
        if (!grip) continue;
        // From pixels to fractions: a grip at (540, 480) on a screen of 1080 by 1920 becomes (0.5,
        // 0.25). A point outside the safe area only rules out this bag, and the search goes on.
        if (const Vec2 point = *grip / stage.ScreenSize(); safeArea.Contains(point)) return {bag, point};
    }
    return {};
}

bool TourExamples::IsShownFree(PilotBag& bag) const {
    return bag.IsActive() && !with.air.IsReturning(bag) && heap.LaneOf(bag.Color).IsOperational() &&
           bag.ExtractionState == ExtractionState::Tap && with.contours.IsContourVisible(bag) &&
           with.grip.DirectPickStable(bag) && with.grip.DirectLiftClear(bag);
}

} // namespace ostravel
