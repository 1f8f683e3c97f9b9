/*
 * Waits until the heap has come to rest and records how that went. SettlePile notes where the bags
 * start, asks IsQuiet after each physics step, and then has Conclude measure how far they moved,
 * count escapes and put still bodies to sleep. The outcome is kept in `last`, and a poor one is
 * logged.
 */
#include "pilot/heap/PileSettle.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "hall/HybridPlayfield.h"

namespace ostravel {
namespace {

/// When a heap counts as quiet. Speeds are squared.
struct Calm {
    float linear;
    float angular;
    // The most bags that may be moving while the heap still counts as quiet.
    int movingBags;
    float verticalSpeed; // not squared; one bag beyond it is too many
};

// The infinite vertical limit turns that check off.
constexpr Calm Stacked{0.004f, 0.006f, 0, Infinity};
// The squares of 0.18 and 0.28.
constexpr Calm Irregular{0.0324f, 0.0784f, 2, 0.5f}; // a tumbled heap always has a bag or two that rock
constexpr float ShortestSettle = 0.55f;
constexpr float QuietSeconds = 0.4f;
constexpr float NoticedDistance = 0.005f;

bool IsMoving(const RigidBody& body, const Calm& calm) {
    return SquaredLength(body.Velocity()) > calm.linear || SquaredLength(body.AngularVelocity()) > calm.angular;
}

/// Still enough to be put to sleep at the end of a settle.
bool IsAtRest(const RigidBody& body) {
    return SquaredLength(body.Velocity()) < Stacked.linear && SquaredLength(body.AngularVelocity()) < Stacked.angular;
}

} // namespace

Sequence PileSettle::SettlePile(bool initial) {
    StartPositions starts;
    for (PilotBag& bag : heap.Remaining())
        if (!hold.Holds(bag)) starts.emplace_back(bag, bag.Position());

    float elapsed = 0;
    float quiet = 0;
    bool stable = false;
    // An ordered heap is given up at the deadline. A chaotic one goes on past it until it is
    // stable or a feel reset is requested.
    while (!stable && (elapsed < Deadline(initial) || (mode.ChaoticFill() && !heap.feelResetRequested))) {
        co_await NextPhysicsStep();
        elapsed += Time::PhysicsStep;
        // One restless step sets the count back to zero, so the quiet time must be unbroken.
        quiet = IsQuiet() ? quiet + Time::PhysicsStep : 0;
        stable = elapsed > ShortestSettle && quiet > QuietSeconds;
    }
    last = Conclude(starts, stable);
    if (!SettledWell()) ReportIncomplete(elapsed);
}

float PileSettle::Deadline(bool initial) const {
    if (mode.dense48 || mode.likeness) return initial ? 14 : 8;
    return initial ? 7 : 4.5f;
}

bool PileSettle::IsQuiet() const {
    if (air.AnyFlying()) return false;
    const Calm& calm = mode.ChaoticFill() ? Irregular : Stacked;
    int moving = 0;
    for (const PilotBag& bag : heap.Remaining()) {
        if (hold.Holds(bag)) continue;
        if (std::abs(bag.Body->Velocity().y) > calm.verticalSpeed) return false;
        if (IsMoving(*bag.Body, calm)) ++moving;
    }
    return moving <= calm.movingBags;
}

PileSettle::Outcome PileSettle::Conclude(const StartPositions& starts, bool stable) {
    Outcome outcome{.stable = stable};
    for (const auto& [bag, start] : starts) {
        // The handle is tested first, as the bag may have gone during the wait. Held and thrown
        // bags were moved by the player, so their distance says nothing about the settle.
        if (!bag || bag->Removed || hold.Holds(*bag) || air.IsPlayerThrow(*bag)) continue;
        const float distance = Distance(start, bag->Position());
        outcome.furthest = std::max(outcome.furthest, distance);
        if (distance > NoticedDistance) ++outcome.moved;
        if (HasEscaped(*bag)) ++outcome.escaped;
        // Uses the strict Stacked limits even for a chaotic heap, so bags that still rock stay
        // awake.
        if (IsAtRest(*bag->Body)) bag->Body->Sleep();
    }
    return outcome;
}

bool PileSettle::HasEscaped(PilotBag& bag) const {
    if (HybridPlayfield* field = stage.HybridField()) return field->IsLooseEscape(bag);
    const Vec3 local = bag.Position() - stage.PileCenter();
    const float front = mode.likeness ? -4.1f : -3.3f;
    // A bag at z = 4.9 has escaped in dense48 mode but is still inside in likeness mode.
    const float back = mode.likeness ? 5.3f : mode.dense48 ? 4.7f : 3.3f;
    return local.y < -0.1f || std::abs(local.x) > 4.1f || local.z < front || local.z > back;
}

void PileSettle::ReportIncomplete(float elapsed) const {
    Log::Warning("Pilot settle incomplete: stable={}, escaped={}, elapsed={:.2f}", last.stable, last.escaped, elapsed);
    if (!mode.likeness) return;
    for (const PilotBag& bag : heap.Remaining())
        Log::Info("Likeness settle body {}: local={} velocity={} angular={}", bag.Id,
                  ToString(bag.Position() - stage.PileCenter()), ToString(bag.Body->Velocity()),
                  ToString(bag.Body->AngularVelocity()));
}

} // namespace ostravel
