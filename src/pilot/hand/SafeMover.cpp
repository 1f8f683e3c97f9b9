/*
 * Moves the held bag one step per frame and falls back in stages when the way is blocked: the
 * straight step, then a side step, then a step toward a point from the detour search. An accepted
 * step ends in Place, which clears the stall time, tells the detour and extends the trail; a
 * refused one ends in ReportBlocked, which lets the stall time grow. Both public movers
 * dereference hold.HeldBag unchecked, so a bag must be held.
 */
#include "pilot/hand/SafeMover.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "pilot/heap/LuggageExtractionSolver.h"

namespace ostravel {
namespace {

using Solver = LuggageExtractionSolver;

constexpr float Speed = 18;
constexpr float Negligible = 0.0001f;
constexpr float TrailSpacing = 0.018f;

/// A part of the blocked step, or a little rise, that is free and brings the bag nearer its target.
std::optional<Vec3> SideStep(const PilotBag& bag, Vec3 step, Vec3 target) {
    const Vec3 from = bag.Position();
    const float rise = std::max(step.y, 0.0f);
    // Tried in order: x alone, z alone, then a pure rise of at most 0.025. The first two keep an
    // upward part of the step but drop a downward one.
    for (const Vec3& side : {Vec3(step.x, rise, 0), Vec3(0, rise, step.z), Up * std::min(Length(step), 0.025f)}) {
        const Vec3 to = from + side;
        // The required gain in distance stops side steps from swinging the bag to and fro before a
        // fixed target.
        if (Length(side) >= 0.001f && Distance(to, target) < Distance(from, target) - 0.00001f &&
            Solver::CanGoTo(bag, to))
            return to;
    }
    return std::nullopt;
}

} // namespace

bool SafeMover::FeelMoveSafely(Vec3 target) {
    PilotBag& bag = *hold.HeldBag;
    const Vec3 from = bag.Position();
    const float reach = Speed * Time::Delta();
    const Vec3 stepTarget = detour.FeelDetourStepTarget(bag, from, target);
    Vec3 next = MoveTowards(from, stepTarget, reach);
    // Nothing left to move counts as success, but skips Place, so stall time and trail stay as
    // they are.
    if (Distance(from, next) < Negligible) return true;

    std::optional<Vec3> taken = Solver::CanGoTo(bag, next) ? next : SideStep(bag, next - from, stepTarget);
    // The search gets the real target, not stepTarget, which may itself be an earlier detour
    // point.
    if (const auto via = taken ? std::nullopt : detour.TryFeelDetour(bag, from, target)) {
        next = MoveTowards(from, *via, reach);
        if (Distance(from, next) >= Negligible && Solver::CanGoTo(bag, next)) taken = next;
    }
    taken ? Place(bag, *taken) : ReportBlocked(bag, next, stepTarget);
    return taken.has_value();
}

void SafeMover::MoveUnswept(Vec3 target) {
    Place(*hold.HeldBag, MoveTowards(hold.HeldBag->Position(), target, Speed * Time::Delta()));
}

void SafeMover::Place(PilotBag& bag, Vec3 position) {
    hold.feelStallTime = 0;
    detour.FeelDetourMadeProgress();
    bag.Object().SetPosition(position);
    if (hold.holdTrail.empty() || Distance(hold.holdTrail.back(), position) > TrailSpacing)
        hold.holdTrail.push_back(position);
}

void SafeMover::ReportBlocked(const PilotBag& bag, Vec3 next, Vec3 stepTarget) {
    // A stall time of zero marks the start of a stall, so the warning is not repeated while the
    // time grows. The test must come before the addition below.
    if (hold.feelStallTime == 0)
        Log::Warning("P9 blocked movement bag={}, from={}, next={}, target={}: {}", bag.Id, ToString(bag.Position()),
                     ToString(next), ToString(stepTarget),
                     LuggageExtractionSolver::DescribeBlockedSweep(bag, bag.Position(), next));
    hold.feelStallTime += Time::Delta();
    hud.ShowHint("game.hint.neighbor_blocks");
}

} // namespace ostravel
