/*
 * Decides from a bag's speed, position and surroundings whether it can be taken or lifted.
 * DirectCanGrip is the loosest test, and DirectPickStable adds stillness of the bag and its
 * neighbours. The neighbour scan can be skipped through a flag that is set from one look at the
 * whole heap.
 */
#include "pilot/heap/GripRules.h"

#include "engine/physics/Physics.h"
#include "pilot/heap/LuggageExtractionSolver.h"

namespace ostravel {
namespace {

constexpr float GripSpeed = 1.2f;
constexpr float GripSpin = 2;
constexpr float Neighborhood = 0.05f;
constexpr float ArrivalHeight = 5.5f; // above the platform
constexpr float ArrivalSinkSpeed = 0.7f;
constexpr float ArrivalClearance = 0.025f;

bool IsStill(const PilotBag& bag) {
    return bag.IsSlowerThan(0.4f, 0.5f);
}

} // namespace

// The speed limit is lifted during the fill so that falling bags can be caught.
bool GripRules::DirectCanGrip(PilotBag& bag) const {
    if (bag.Removed || !bag.IsActive() || bag.Body->IsKinematic() || air.IsReturning(bag)) return false;
    return heap.IsFilling || bag.IsSlowerThan(GripSpeed, GripSpin);
}

bool GripRules::DirectPickStable(PilotBag& bag) const {
    if (!DirectCanGrip(bag) || !IsStill(bag)) return false;
    if (performanceQuietNeighbours) return true;
    Bounds zone = bag.DirectContactBounds();
    zone.extents += Neighborhood;
    // The bag itself is among those scanned but cannot fail the test, as it was found still above.
    return std::ranges::none_of(heap.Remaining(), [&](PilotBag& other) {
        return IsStirring(other) && other.DirectContactBounds().Intersects(zone);
    });
}

bool GripRules::IsStirring(PilotBag& bag) const {
    return bag.IsActive() && !IsStill(bag) && !air.IsReturning(bag);
}

// With the pile centre at height 0, a bag at 5.4 sinking at 0.6 has arrived, provided the fill
// does not call it fast; one at 5.5 has not.
bool GripRules::DirectArrived(PilotBag& bag) const {
    return !fill.IsFallingFast(bag) && bag.Position().y < stage.PileCenter().y + ArrivalHeight &&
           bag.Body->Velocity().y > -ArrivalSinkSpeed;
}

bool GripRules::DirectMovingArrival(PilotBag& bag) const {
    return heap.IsFilling && (!DirectArrived(bag) || !IsStill(bag));
}

// Each box is a grown copy, so the collider keeps its size. A bag without query shapes counts as
// clear.
bool GripRules::DirectArrivalClear(const PilotBag& bag) {
    return std::ranges::all_of(bag.QueryShapes, [&](const BoxCollider* shape) {
        OrientedBox box = shape->WorldBox();
        box.halfExtents += ArrivalClearance;
        return Physics::OverlapBox(box, bag.Body).empty();
    });
}

Vec3 GripRules::LiftedPoint(const PilotBag& bag) const {
    return stage.DirectAtHeight(stage.ToScreen(bag.Position()), heap.carryHeight);
}

bool GripRules::DirectLiftClear(const PilotBag& bag) const {
    return LuggageExtractionSolver::CanGoTo(bag, LiftedPoint(bag));
}

// Returns the former flag, which the caller must hand to PerformanceEndQuietNeighbours so that
// nested uses restore the outer answer. The new one is not renewed while bags move, so keep the
// span short.
bool GripRules::PerformanceBeginQuietNeighbours() {
    return std::exchange(performanceQuietNeighbours, IsHeapQuiet());
}

bool GripRules::IsHeapQuiet() const {
    // These plain checks come first and save the scan of the bags.
    if (hold.HeldBag || heap.IsBusy || heap.IsFilling || air.AnyFlying() || air.AnyLanding() ||
        belts.FeelHasTravellers())
        return false;
    return std::ranges::none_of(heap.Remaining(), [this](PilotBag& bag) { return IsStirring(bag); });
}

} // namespace ostravel
