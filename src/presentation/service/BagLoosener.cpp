/*
 * Plans how a bag can leave the heap and, when it cannot, pushes it about with physics forces.
 * ServiceLoosenBag applies Push once per physics step and asks CanStartLeaving whether the bag has
 * come free; if so, it records the bag as assisted and ends. Each attempt also gets a turn number,
 * which the cart loader uses to share its attempts among stuck bags.
 */
#include "presentation/service/BagLoosener.h"

#include "engine/core/ScopeExit.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "hall/HybridPlayfield.h"
#include "pilot/flight/AirTraffic.h"
#include "pilot/heap/GripRules.h"
#include "pilot/heap/LuggageExtractionSolver.h"

namespace ostravel {
namespace {

constexpr float LeastLift = 0.65f;
constexpr float LoosenSeconds = 1.6f;
constexpr float PromisingRise = 0.12f; // from there on it is worth looking for a way out
constexpr float ProbeLength = 0.1f;

} // namespace

ExtractionPlan BagLoosener::ServiceExtractionPlan(const PilotBag& bag) const {
    const Vec3 from = bag.Position();
    // Rises by at least 0.65, or up to the carry height if that is higher. From y = 1 the target
    // is 1.65 with a carry height of 1.2, and 2 with one of 2.
    const Vec3 to(from.x, std::max(from.y + LeastLift, heap.carryHeight), from.z);
    if (!LuggageExtractionSolver::CanSweep(bag, from, to))
        return LuggageExtractionSolver::Evaluate(bag, stage.PilotCamera(), heap.carryHeight, std::nullopt,
                                                 GripRules::FeelPickPatchRadius);
    ExtractionPlan lift;
    lift.State = ExtractionState::Tap;
    lift.Points = {from, to};
    return lift;
}

Sequence BagLoosener::ServiceLoosenBag(Handle<PilotBag> selected) {
    if (!selected) {
        co_await WaitSeconds(0.1f);
        co_return;
    }
    // Counted before the outcome is known, so a failed attempt also sends the bag behind those
    // loosened less recently.
    assistOrder[selected] = ++assistTurn;
    const float startHeight = selected->Position().y;
    const CollisionDetection before =
        std::exchange(selected->Body->Settings().collisionDetection, CollisionDetection::ContinuousDynamic);
    // Also runs when the sequence is stopped, by which time the bag may be gone.
    const ScopeExit restore([&] {
        if (selected) selected->Body->Settings().collisionDetection = before;
    });
    selected->Body->WakeUp();

    for (float elapsed = 0; elapsed < LoosenSeconds && selected; elapsed += Time::PhysicsStep) {
        PilotBag& bag = *selected;
        // Forces are only for a bag that physics still moves. The handle is tested again on each
        // pass, since the bag may vanish during the wait.
        if (bag.Removed || air.IsReturning(bag) || bag.Body->IsKinematic()) co_return;
        if (bag.Position().y - startHeight >= PromisingRise && CanStartLeaving(bag)) {
            serviceAssisted = bag;
            co_return;
        }
        Push(*bag.Body, startHeight, elapsed);
        co_await NextPhysicsStep();
    }
}

// Tests only the first 0.1 of the way to the plan's second point, so a true result means that the
// bag can begin to move, not that the whole path is clear.
bool BagLoosener::CanStartLeaving(const PilotBag& bag) const {
    const ExtractionPlan plan = ServiceExtractionPlan(bag);
    if (plan.State == ExtractionState::Blocked || plan.Points.size() < 2) return false;
    const Vec3 from = bag.Position();
    return LuggageExtractionSolver::CanSweep(bag, from, MoveTowards(from, plan.Points[1], ProbeLength));
}

void BagLoosener::Push(RigidBody& body, float startHeight, float elapsed) const {
    constexpr float Stiffness = 65, Damping = 10, StrongestLift = 30;
    constexpr float Lever = 0.08f; // off the centre of mass, so that the bag also tips
    constexpr float SpinDamping = 2;

    // The target climbs ahead of the bag, from 0.18 above the start to 1.22 at 1.6 s, and a damped
    // spring follows it. A resting bag at its start height gets 0.18 * 65 = 11.7 at first. The
    // clamp keeps the lift from ever pressing the bag down.
    const float wantedHeight = startHeight + 0.18f + 0.65f * elapsed;
    const float lift =
        Clamp((wantedHeight - body.Position().y) * Stiffness - Damping * body.Velocity().y, 0, StrongestLift);
    const Vec3 center = stage.HybridField() ? stage.HybridField()->Centre() : stage.PileCenter();
    const Vec3 inward = Normalized(ProjectOnPlane(center - body.Position(), Up));
    // Subtracting the negative gravity cancels the bag's weight, so the lift is what remains. The
    // inward part grows for one second and then stays at 2. Both are accelerations, so heavy and
    // light bags respond alike.
    const Vec3 push = Up * (lift - Physics::Gravity.y) + inward * std::min(2 * elapsed, 2.0f);
    body.AddForceAtPoint(push, body.WorldCenterOfMass() + inward * Lever, ForceMode::Acceleration);
    body.AddTorque(-SpinDamping * body.AngularVelocity(), ForceMode::Acceleration);
}

int BagLoosener::AssistTurnOf(PilotBag& bag) const {
    const auto turn = assistOrder.find(bag);
    return turn == assistOrder.end() ? 0 : turn->second;
}

void BagLoosener::Reset() {
    ForgetAssisted();
    assistOrder.clear();
    assistTurn = 0;
}

} // namespace ostravel
