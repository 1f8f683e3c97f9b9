/*
 * Opens or shuts each resting bag by how much of its bounds the bags sorted above it overlap, and
 * reports those that a tap can take now but could not before. An authored pile applies its own
 * rule instead. If no bag of an active colour can then be dragged, the topmost of them is forced
 * open.
 */
#include "prototype2d/play/PileEligibility.h"

namespace ostravel {
namespace {

float OverlapArea(const Bounds& a, const Bounds& b) {
    // Bounds that lie apart give negative sides. Without the clamp, two of them would multiply to
    // a positive area.
    const Vec2 overlap = glm::max(Vec2(glm::min(a.Max(), b.Max()) - glm::max(a.Min(), b.Min())), 0.0f);
    return overlap.x * overlap.y;
}

} // namespace

BagPieces PileEligibility::RefreshEligibility() {
    pile.UpdatePileShadow();
    if (pile.Authored()) return pile.Authored()->ApplyAuthoredEligibility(pile.Bags());

    // Gathered before the flags are rewritten; the bags still shut afterwards are dropped at the
    // end.
    BagPieces newlyTappable = pile.Where([](const BagPiece& bag) { return !bag.TapEligible(); });
    for (const auto& bag : pile.Resting()) {
        const float coverage = EstimateCoverage(*bag);
        bag->SetEligibility({.tap = coverage <= TapCoverageThreshold, .drag = coverage <= DragCoverageThreshold});
    }
    // After the loop, as it reads the drag flags just set.
    if (const auto breaker = FindDeadlockBreaker())
        breaker->SetEligibility({.tap = true, .drag = true, .forcedAccessible = true});
    std::erase_if(newlyTappable, [](const auto& bag) { return !bag->TapEligible(); });
    return newlyTappable;
}

float PileEligibility::EstimateCoverage(const BagPiece& candidate) const {
    const Bounds bounds = candidate.WorldBounds();
    const float area = std::max(bounds.Size().x * bounds.Size().y, 0.001f);
    float covered = 0;
    for (const auto& other : pile.Bags()) {
        if (!other || other->IsRouting() || other->LogicalSortingOrder() <= candidate.LogicalSortingOrder()) continue;
        covered += OverlapArea(bounds, other->WorldBounds());
        // The sum can pass the whole area: two bags that each hide 0.6 give 1.2, reported as 1.
        if (covered >= area) return 1;
    }
    return covered / area;
}

Handle<BagPiece> PileEligibility::FindDeadlockBreaker() const {
    const BagPieces active = pile.Where([this](const BagPiece& bag) { return lanes.IsActiveColor(bag.ColorId()); });
    if (active.empty() || std::ranges::any_of(active, [](const auto& bag) { return bag->DragEligible(); })) return {};
    return TopmostFirst(active).front();
}

} // namespace ostravel
