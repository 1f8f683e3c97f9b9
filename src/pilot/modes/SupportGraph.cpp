/*
 * Finds which bags rest on which by lowering each one a little and looking for contacts that would
 * push it back up. RefreshFeelSupportGraph rebuilds the direct links first and then follows them
 * upward to collect the whole load on each bag. ApplyFeelSupportRule reads that load to block a
 * drag, and the queries read the same maps, so they all describe the heap as it was at the last
 * refresh. With game feel off the maps stay empty and the rule changes nothing.
 */
#include "pilot/modes/SupportGraph.h"

#include "engine/physics/Physics.h"

#include <algorithm>

namespace ostravel {
namespace {

constexpr Vec3 Probe = Down * SupportGraph::FeelSupportProbe;
// For a unit direction, 0.55 upward is about 57 degrees from the vertical.
constexpr float LeastUpward = 0.55f; // a steeper contact is two bags leaning on each other
constexpr float LeastDepth = 0.00005f;
constexpr int BearableLoad = 1; // bags

Bounds Lowered(Bounds bounds) {
    bounds.center += Probe;
    return bounds;
}

Bounds SupportBounds(const PilotBag& bag) {
    const auto shapes = SupportGraph::FeelSupportShapes(bag);
    // `front` needs at least one shape, which FeelSupportShapes provides by falling back to the
    // contact shape.
    Bounds bounds = shapes.front()->WorldBounds();
    for (const BoxCollider* shape : shapes.subspan(1)) bounds.Enclose(shape->WorldBounds());
    return bounds;
}

// Bags at rest may touch without overlapping, so the upper box is tested a probe's length lower.
// The contact direction is the way out for that upper box, and must therefore point mostly up. The
// world bounds are compared first, to spare the exact test for boxes that are far apart.
std::optional<Penetration> Bearing(const BoxCollider& upper, const BoxCollider& lower) {
    if (!Lowered(upper.WorldBounds()).Intersects(lower.WorldBounds())) return std::nullopt;
    OrientedBox probe = upper.WorldBox();
    probe.center += Probe;
    const auto contact = Physics::Penetrate(probe, lower);
    return contact && contact->direction.y >= LeastUpward && contact->depth >= LeastDepth ? contact : std::nullopt;
}

// Stops at the first pair of shapes that bears, so two bags get at most one edge in each
// direction, and its depth need not be the greatest.
std::optional<FeelSupportEdge> FindEdge(const PilotBag& upper, const PilotBag& lower) {
    for (const BoxCollider* resting : SupportGraph::FeelSupportShapes(upper))
        for (const BoxCollider* carrying : SupportGraph::FeelSupportShapes(lower))
            if (const auto contact = Bearing(*resting, *carrying))
                return FeelSupportEdge{
                    lower.Id,           upper.Id,      carrying->Object().Name(), resting->Object().Name(),
                    contact->direction, contact->depth};
    return std::nullopt;
}

/// Ascending.
std::vector<int> IdsOf(const std::set<Handle<PilotBag>>& bags) {
    std::vector<int> ids;
    ids.reserve(bags.size());
    for (const auto& bag : bags) ids.push_back(bag->Id);
    std::ranges::sort(ids);
    return ids;
}

} // namespace

// The span looks into the bag itself, at its list or at its single contact pointer, and must not
// outlive it.
std::span<BoxCollider* const> SupportGraph::FeelSupportShapes(const PilotBag& bag) {
    if (bag.QueryShapes.empty()) return {&bag.ContactShape, 1};
    return bag.QueryShapes;
}

// Clearing comes before the mode check, so that nothing stale survives when game feel is off. The
// reasons are cleared too, so ApplyFeelSupportRule has to run after this.
void SupportGraph::RefreshFeelSupportGraph() {
    feelDirectUpper.clear();
    feelAllUpper.clear();
    feelPressureReasons.clear();
    feelSupportEdges.clear();
    if (!mode.gameFeel) return;

    FindEdges();
    // Needs all the direct links in place, as the load of one bag runs through the links of
    // others.
    for (const auto& [bag, direct] : feelDirectUpper) feelAllUpper[bag] = GatherLoad(bag);
}

void SupportGraph::FindEdges() {
    std::vector<std::pair<PilotBag*, Bounds>> present;
    for (PilotBag& bag : heap.Remaining()) {
        if (!bag.IsActive()) continue;
        present.emplace_back(&bag, SupportBounds(bag));
        // Gives a bag with nothing on it an entry as well. Inactive bags get none, and Above
        // answers for them with an empty set.
        feelDirectUpper[bag] = {};
    }
    for (const auto& [upper, upperBounds] : present) {
        for (const auto& [lower, lowerBounds] : present) {
            // Each pair comes up in both orders, because resting on a bag differs from carrying
            // it.
            if (upper == lower || !Lowered(upperBounds).Intersects(lowerBounds)) continue;
            if (const auto edge = FindEdge(*upper, *lower)) {
                feelDirectUpper[lower].insert(upper);
                feelSupportEdges.push_back(*edge);
            }
        }
    }
}

/// Two bags may each be found resting on the other, so the walk can come back to where it began.
SupportGraph::Bags SupportGraph::GatherLoad(Handle<PilotBag> bag) const {
    // If A carries B and B carries C, the load of A is B and C, a count of 2. A bag is queued only
    // when it is first inserted, so the walk ends even when links form a loop, and a bag reached
    // by two ways counts once.
    Bags load;
    std::vector<Handle<PilotBag>> pending{bag};
    while (!pending.empty()) {
        const Handle<PilotBag> carrier = pending.back();
        pending.pop_back();
        for (const auto& upper : Above(carrier, feelDirectUpper))
            if (upper != bag && load.insert(upper).second) pending.push_back(upper);
    }
    return load;
}

const SupportGraph::Bags& SupportGraph::Above(Handle<PilotBag> bag, const Uppers& uppers) {
    // Static because it is returned by reference.
    static const Bags None;
    const auto found = uppers.find(bag);
    return found == uppers.end() ? None : found->second;
}

// One bag above is bearable and two are not, even if the second only rests on the first. A plan
// that is already blocked, or not DragOnly, is left alone and gets no reason here.
void SupportGraph::ApplyFeelSupportRule(PilotBag& bag, ExtractionPlan& plan) {
    if (!mode.gameFeel || plan.State != ExtractionState::DragOnly || GetSupportedAboveCount(bag) <= BearableLoad)
        return;
    feelPressureReasons[bag] = FeelPressureReason::SupportingLoad;
    plan.State = ExtractionState::Blocked;
    // A blocked plan keeps no path to follow.
    plan.Points.clear();
}

FeelPressureReason SupportGraph::GetPressureReason(Handle<PilotBag> bag) const {
    const auto found = feelPressureReasons.find(bag);
    return found == feelPressureReasons.end() ? FeelPressureReason::None : found->second;
}

int SupportGraph::GetSupportedAboveCount(Handle<PilotBag> bag) const {
    return static_cast<int>(Above(bag, feelAllUpper).size());
}

// Prefers the highest bag in the whole load that has a comfortable grip and is not blocked.
// Failing that, it names the highest one with such a grip lying directly on top, blocked or not.
PilotBag* SupportGraph::GetPressureUpperOwner(Handle<PilotBag> bag) const {
    PilotBag* free = HighestWithGrip(Above(bag, feelAllUpper), false);
    return free ? free : HighestWithGrip(Above(bag, feelDirectUpper), true);
}

PilotBag* SupportGraph::HighestWithGrip(const Bags& bags, bool mayBeBlocked) const {
    PilotBag* highest = nullptr;
    for (const auto& bag : bags) {
        const ExtractionPlan plan = heap.PlanOf(*bag);
        if (!plan.HasComfortableGrip || (plan.State == ExtractionState::Blocked && !mayBeBlocked)) continue;
        // At equal heights the first in the set's order stays.
        if (!highest || bag->Position().y > highest->Position().y) highest = bag.Get();
    }
    return highest;
}

std::string SupportGraph::GetFeelSupportDiagnostics() const {
    // The rule's text spells out the limit of 2, so a change to BearableLoad must be repeated
    // here.
    FeelSupportProof proof{.candidateRule =
                               "DragOnly with >=2 transitive upper owners is SupportingLoad; alternative supports are "
                               "intentionally not discounted; not a safety predictor or human approval",
                           .probeDistance = FeelSupportProbe,
                           .edges = feelSupportEdges};
    for (PilotBag& bag : heap.Remaining())
        proof.owners.push_back({bag.Id, bag.Position(), bag.Rotation(), bag.ExtractionState, GetPressureReason(bag),
                                IdsOf(Above(bag, feelDirectUpper)), IdsOf(Above(bag, feelAllUpper))});
    return proof.ToJson();
}

} // namespace ostravel
