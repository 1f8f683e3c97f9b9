/*
 * Decides how each bag can be taken and how high the carry plane lies. RefreshAvailability picks
 * the rule: the development check without likeness, the direct rule for direct touch, or a full
 * evaluation by the solver. The direct rule updates the carry height, works the plans out in
 * parallel into a scratch list, then stores them one by one through DirectTake. RefreshIfStirred
 * skips the plans while the heap's sleeping state equals the one it saw last.
 */
#include "pilot/heap/Availability.h"

#include "engine/core/ScopeExit.h"
#include "engine/core/WorkerPool.h"
#include "engine/physics/Physics.h"
#include "hall/HybridPlayfield.h"
#include "pilot/heap/LuggageExtractionSolver.h"

namespace ostravel {
namespace {

constexpr float Headroom = 1.5f;        // of the carry plane over a heap that stands still
constexpr float DirectHeadroom = 0.85f; // and over the shipped game's

float TopOf(const PilotBag& bag) {
    return bag.ContactShape->WorldBounds().Max().y;
}

} // namespace

float Availability::PickRadius() const {
    return mode.gameFeel ? GripRules::FeelPickPatchRadius : 0.018f;
}

void Availability::RefreshAvailability() {
    if (mode.likeness) return RefreshLikenessAvailability();
    for (const auto& bag : heap.bags) bag->IsRemovable = !bag->Removed && development->CanTake(*bag);
}

void Availability::RefreshLikenessAvailability() {
    // While service bags are being collected, even direct touch goes through the solver below.
    if (mode.DirectTouch() && !heap.IsCollectingService) return DirectRefreshAvailability();
    heap.extractionPlans.clear();
    if (mode.FeelDrag()) development->RefreshFeelSupportGraph();
    heap.carryHeight = stage.PileCenter().y + Headroom;
    // The height must be final before the first SolveBag, since each evaluation receives it.
    for (const PilotBag& bag : heap.Remaining()) heap.carryHeight = std::max(heap.carryHeight, TopOf(bag) + Headroom);
    for (const auto& bag : heap.bags) SolveBag(*bag);
}

void Availability::SolveBag(PilotBag& bag) {
    ExtractionPlan plan =
        LuggageExtractionSolver::Evaluate(bag, stage.PilotCamera(), heap.carryHeight, std::nullopt, PickRadius());
    if (mode.FeelDrag()) development->ApplyFeelSupportRule(bag, plan);
    // A plan with fewer than two points has no first leg, so its distance becomes 0.
    const Vec3 firstLeg = plan.Points.size() >= 2 ? plan.Points[1] - plan.Points[0] : Vec3();
    bag.ExtractionState = plan.State;
    bag.IsRemovable = plan.State != ExtractionState::Blocked;
    bag.ExtractionDirection = Normalized(firstLeg);
    bag.ExtractionDistance = Length(firstLeg);
    heap.extractionPlans[bag] = std::move(plan);
}

void Availability::DirectRefreshAvailability() {
    DirectUpdateCarryHeight();
    if (hold.HeldBag) return;
    const bool previous = grip.PerformanceBeginQuietNeighbours();
    // Restores the state found on entry, however the scope is left, so a call made inside another
    // quiet stretch does not end that one.
    const ScopeExit restore([&] { grip.PerformanceEndQuietNeighbours(previous); });
    // A bag's plan only looks at the heap and asks the collision world, so the helpers work the plans out side by side.
    Physics::PrepareSharedQueries();
    // Done before the helpers start, because the plans are all worked out against this one camera.
    stage.PilotCamera().Object().CachePlace();
    plans.resize(heap.bags.size());
    // Each helper writes only its own slot, and the list was sized beforehand, so no slot moves
    // while they run.
    WorkerPool::Shared().ForEach(heap.bags.size(), [this](std::size_t i) { plans[i] = DirectPlan(*heap.bags[i]); });
    // Storing stays on the calling thread: it changes the shared plan map and the bags, and asks
    // the grip rules again.
    for (std::size_t i = 0; i < heap.bags.size(); ++i) DirectTake(*heap.bags[i], std::move(plans[i]));
}

void Availability::RefreshIfStirred() {
    const auto before = std::exchange(lastSlumber, CurrentSlumber());
    // An awake heap has no slumber and is refreshed on each call. The first look at a sleeping one
    // is refreshed too, as there is no equal state before it.
    if (!lastSlumber || lastSlumber != before) return DirectRefreshAvailability();
    // The plans of a sleeping heap stand, but a bag let go since the last look counts toward the carry plane again.
    DirectUpdateCarryHeight();
}

std::optional<Availability::Slumber> Availability::CurrentSlumber() const {
    if (heap.IsFilling || !stage.HybridField()) return std::nullopt;
    Slumber slumber{.remaining = heap.RemainingCount, .screenSize = stage.ScreenSize()};
    for (const PilotBag& bag : heap.Remaining()) {
        // One kinematic or waking bag is enough to make the whole heap count as stirred.
        if (bag.Body->IsKinematic() || !bag.Body->IsSleeping()) return std::nullopt;
        slumber.latestPoseStamp = std::max(slumber.latestPoseStamp, bag.Object().PoseStamp());
    }
    for (const auto& solid : stage.HybridField()->Solids()) slumber.liveSolids += solid->IsLive();
    return slumber;
}

void Availability::DirectUpdateCarryHeight() {
    const HybridPlayfield* field = stage.HybridField();
    float height = field ? field->CarryHeight() : stage.PileCenter().y + Headroom;
    for (PilotBag& bag : heap.Remaining()) {
        // A held bag must not count, or its own top would push up the plane it is carried on.
        if (!bag.IsActive() || hold.Holds(bag) || air.IsFlying(bag)) continue;
        // During the fill only bags that have arrived raise the plane. A top at 2.0 asks for 2.85.
        if (!heap.IsFilling || grip.DirectArrived(bag)) height = std::max(height, TopOf(bag) + DirectHeadroom);
    }
    // For an extracted bag under the arrival hold, the plane may rise above the arrival height but
    // not drop below it.
    if (hold.directArrivalHold && hold.HeldBag && hold.holdExtracted)
        height = std::max(height, hold.directArrivalHeight);
    heap.carryHeight = height;
}

const ExtractionPlan& Availability::DirectRefreshBag(PilotBag& bag) {
    return DirectTake(bag, DirectPlan(bag));
}

const ExtractionPlan& Availability::DirectTake(PilotBag& bag, ExtractionPlan plan) {
    // The reference returned is to the stored plan, so it serves only until that entry is replaced
    // or cleared.
    ExtractionPlan& taken = heap.extractionPlans[bag] = std::move(plan);
    bag.ExtractionState = taken.State;
    bag.IsRemovable = taken.HasComfortableGrip && grip.DirectCanGrip(bag);
    return taken;
}

ExtractionPlan Availability::DirectPlan(PilotBag& bag) const {
    if (bag.Removed || !bag.IsActive() || air.IsReturning(bag)) return {};
    const auto point = LuggageExtractionSolver::TryGetComfortablePickPoint(bag, stage.PilotCamera(), PickRadius());
    if (!point) return {};
    // A bag that fails here can still be gripped, but only by dragging. During the fill the two
    // grip checks are skipped.
    const bool free = !heap.IsFilling && grip.DirectPickStable(bag) && grip.DirectLiftClear(bag);
    return {
        free ? ExtractionState::Tap : ExtractionState::DragOnly, true, {bag.Position(), grip.LiftedPoint(bag)}, *point};
}

} // namespace ostravel
