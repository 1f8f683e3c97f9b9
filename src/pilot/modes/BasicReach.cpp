/*
 * Judges from a bag's main box whether it could leave the heap, and where on the screen a press
 * would reach it. The exit test sweeps a shrunken copy of that box. The pick test asks the picker
 * itself, so an accepted point is one that really selects the bag. In likeness mode the extraction
 * solver supplies the point instead.
 */
#include "pilot/modes/BasicReach.h"

#include "engine/physics/Physics.h"
#include "pilot/hand/BagPicker.h"
#include "pilot/heap/Availability.h"
#include "pilot/heap/LuggageExtractionSolver.h"

namespace ostravel {
namespace {

constexpr float ProbeScale = 0.86f;
constexpr float ExitLength = 4.5f;
constexpr float Touching = 0.025f; // what is met sooner than this lies beside the bag, not in its way
constexpr int PickGrid = 6;        // a bag's screen rectangle is cut into sixths

} // namespace

bool BasicReach::HasClearExit(const PilotBag& bag, Vec3 direction) {
    OrientedBox probe = bag.ContactShape->WorldBox();
    probe.halfExtents *= ProbeScale;
    // Hits on anything but a bag are ignored, and so is a bag met at 0.02.
    return std::ranges::none_of(Physics::BoxCastAll(probe, direction, ExitLength, bag.Body), [](const CastHit& hit) {
        const PilotBag* other = PilotBag::OwnerOf(*hit.collider);
        return other && !other->Removed && hit.distance > Touching;
    });
}

std::optional<Vec2> BasicReach::TryGetPickPoint(const PilotBag& bag) const {
    if (mode.likeness)
        return LuggageExtractionSolver::TryGetComfortablePickPoint(bag, stage.PilotCamera(), availability.PickRadius());
    if (bag.Removed || !bag.ContactShape->IsEnabled()) return std::nullopt;

    const Bounds bounds = bag.ContactShape->WorldBounds();
    if (const Vec2 middle = stage.ToScreen(bounds.center); picker.Pick(middle) == &bag) return middle;

    const Rect area = LuggageExtractionSolver::ScreenRectOf(bounds, stage.PilotCamera());
    // Tries up to 25 inner points, from 1/6 to 5/6 of each side, and stops at the first that
    // works.
    for (int row = 1; row < PickGrid; ++row)
        for (int column = 1; column < PickGrid; ++column)
            if (const Vec2 point = area.At(Vec2(column, row) / Vec2(PickGrid)); picker.Pick(point) == &bag)
                return point;
    return std::nullopt;
}

} // namespace ostravel
