#include "pilot/flight/ThrowAim.h"

#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "foundation/AdGamePause.h"
#include "hall/ConveyorLane.h"
#include "hall/HybridPlayfield.h"
#include "pilot/flight/Level.h"
#include "pilot/heap/LuggageExtractionSolver.h"

namespace ostravel {
namespace {

// When a bag may be caught. Heights are of its bottom above the belt.
constexpr float SlowestCatch = 0.8f;
constexpr float LowestCatch = 0.04f;
constexpr float HighestCatch = 3.35f;
constexpr float LatestCatch = 1.1f;
constexpr float LeastProgress = 0.005f; // since the last frame
constexpr float SlotTolerance = 0.1f;

// How far a caught bag may be moved.
constexpr float CrossingReach = 0.09f; // of the screen's width
constexpr float PredictedReach = 0.115f;
constexpr float WorldReach = 4.4f;
constexpr int ReachSteps = 8;

// When a bag beside its belt counts as about to reach it. Distances are from the belt, as the player sees them.
constexpr float NearestApproach = 0.015f;
constexpr float FarthestApproach = 0.55f;
constexpr float LeastClosing = 0.001f; // since the last frame
constexpr float ReleaseAim = 0.55f;    // cosines of the angle to the belt
constexpr float FlightAim = 0.45f;
constexpr float Lookahead = 0.321f; // seconds
constexpr float SoonestPass = 0.04f;
constexpr float WidestPass = 0.2f;
constexpr float LeastNearing = 0.06f;

// When and how much an overshoot is braked.
constexpr float HighestAssist = 1.25f;
constexpr float AssistOverLane = 0.14f;
constexpr float SlowestAssist = 0.35f;
constexpr float LeastMiss = 0.025f;
constexpr float GreatestMiss = 0.78f;
constexpr float AlongTheLane = 0.6f; // cosines: of the flight to the lane, and of the miss to the flight
constexpr float AlongTheFlight = 0.8f;
constexpr float AssistMargin = 0.1f;
constexpr float GreatestCut = 1.35f;
constexpr float GreatestCutShare = 0.45f;

/// A body's path if it touches nothing, worked out as the physics would.
struct FreeFall {
    explicit FreeFall(const RigidBody& body)
        : position(body.Position()), velocity(body.Velocity()),
          damping(std::max(0.0f, 1 - Time::PhysicsStep * body.Settings().linearDamping)) {}

    void Accelerate() { velocity = (velocity + Physics::Gravity * Time::PhysicsStep) * damping; }

    Vec3 position;
    Vec3 velocity;
    float damping; // the share of the velocity that a step leaves
};

struct Landing {
    Vec3 point;
    float gain; // how far it moves for each unit of speed that the bag has now
};

std::optional<Landing> PredictLanding(const RigidBody& body, float height) {
    FreeFall fall(body);
    float kept = 1;
    float gain = 0;
    for (float elapsed = 0; elapsed < 1.2f && height > 0; elapsed += Time::PhysicsStep) {
        fall.Accelerate();
        const float seconds =
            fall.velocity.y < 0 ? std::min(Time::PhysicsStep, height / -fall.velocity.y) : Time::PhysicsStep;
        fall.position += fall.velocity * seconds;
        height += fall.velocity.y * seconds;
        kept *= fall.damping;
        gain += kept * seconds;
    }
    if (height > 0.001f || gain < 0.08f) return std::nullopt;
    return Landing{fall.position, gain};
}

} // namespace

std::optional<ThrowAim::Catch> ThrowAim::ThrowCatchCrossing(PilotBag& bag, const ThrowFlight& flight,
                                                            float bottom) const {
    const HybridPlayfield& field = *stage.HybridField();
    const ConveyorLane& lane = heap.LaneOf(bag.Color);
    const float height = bottom - field.BeltHeight();
    if (flight.ReleaseSpeed < SlowestCatch || bag.Body->IsKinematic() || height < LowestCatch ||
        height > HighestCatch || AdGamePause::UnscaledTime() - flight.Started > LatestCatch)
        return std::nullopt;
    if (Length(Level(bag.Position() - flight.PreviousPosition)) < LeastProgress || !lane.IsOperational())
        return std::nullopt;

    const auto crossing = field.TryGetProjectedThrowCrossing(&lane, flight.PreviousPosition, bag.Position());
    const auto fraction = crossing ? crossing : ThrowPredictNearApproach(bag, flight, lane, bottom);
    const auto slot = fraction ? belts.HybridEntrySlot(bag, *fraction) : std::nullopt;
    if (!slot || std::abs(*slot - *fraction) > SlotTolerance) return std::nullopt;
    const Catch found{*slot, !crossing};
    return CanReachBelt(bag, found) ? std::optional(found) : std::nullopt;
}

bool ThrowAim::CanReachBelt(const PilotBag& bag, Catch found) const {
    const Vec3 from = bag.Position();
    const Quat rotation = BeltTraffic::HybridTravelRotation(bag);
    const Vec2 place = stage.GetLaneScreenPoint(heap.LaneOf(bag.Color), found.slot);
    const Vec3 to = belts.HybridBeltPose(bag, place, rotation, 1);
    const float screenReach = (found.predicted ? PredictedReach : CrossingReach) * stage.ScreenSize().x;
    if (Distance(stage.ToScreen(from), place) > screenReach || Distance(from, to) > WorldReach) return false;

    // A sweep cannot turn the bag, so it ends where the bag would touch down as it is tilted now. Any lower, and the
    // belt itself would be in the way.
    if (!LuggageExtractionSolver::CanSweep(bag, from, belts.HybridBeltPose(bag, place, bag.Rotation(), 1)))
        return false;
    for (int step = 1; step <= ReachSteps; ++step) {
        const float share = static_cast<float>(step) / ReachSteps;
        if (!bag.HybridPoseClear(Lerp(from, to, share), Slerp(bag.Rotation(), rotation, share))) return false;
    }
    return true;
}

std::optional<float> ThrowAim::ThrowPredictNearApproach(const PilotBag& bag, const ThrowFlight& flight,
                                                        const ConveyorLane& lane, float bottom) const {
    const auto distanceNow = DistanceIfApproaching(bag, flight, lane);
    if (!distanceNow) return std::nullopt;

    const HybridPlayfield& field = *stage.HybridField();
    HybridPlayfield::LaneSupport best{{}, *distanceNow, 0};
    float bestTime = 0;
    FreeFall fall(*bag.Body);
    for (float time = Time::PhysicsStep; time <= Lookahead; time += Time::PhysicsStep) {
        fall.Accelerate();
        fall.position += fall.velocity * Time::PhysicsStep;
        if (bottom + fall.position.y - bag.Position().y < field.BeltHeight() + LowestCatch) break;
        if (const auto support = field.TryGetLaneSupport(&lane, SeenOnBelt(fall.position));
            support && support->distance < best.distance) {
            best = *support;
            bestTime = time;
        }
    }
    const bool comesNear =
        bestTime >= SoonestPass && best.distance <= WidestPass && *distanceNow - best.distance >= LeastNearing;
    return comesNear ? std::optional(best.fraction) : std::nullopt;
}

/// As the player sees it, the bag is just beside its belt, was thrown toward it and still moves toward it.
std::optional<float> ThrowAim::DistanceIfApproaching(const PilotBag& bag, const ThrowFlight& flight,
                                                     const ConveyorLane& lane) const {
    const Vec3 here = SeenOnBelt(bag.Position());
    const Vec3 before = SeenOnBelt(flight.PreviousPosition);
    const auto now = stage.HybridField()->TryGetLaneSupport(&lane, here);
    const auto then = stage.HybridField()->TryGetLaneSupport(&lane, before);
    if (!now || !then || now->distance < NearestApproach || now->distance > FarthestApproach ||
        then->distance - now->distance < LeastClosing)
        return std::nullopt;
    const Vec3 toBelt = Normalized(now->nearest - here);
    const bool aimed = Dot(Normalized(Level(flight.ReleaseVelocity)), toBelt) >= ReleaseAim &&
                       Dot(Normalized(here - before), toBelt) >= FlightAim;
    return aimed ? std::optional(now->distance) : std::nullopt;
}

std::optional<Vec3> ThrowAim::ThrowAssist(PilotBag& bag, float bottom) const {
    const HybridPlayfield& field = *stage.HybridField();
    const ConveyorLane& lane = heap.LaneOf(bag.Color);
    const float height = bottom - field.BeltHeight();
    const Vec3 velocity = bag.Body->Velocity();
    if (bag.Body->IsKinematic() || height <= 0 || height > HighestAssist || velocity.y >= 0 || !lane.IsOperational())
        return std::nullopt;
    const auto below = field.TryGetLaneSupport(&lane, bag.Position());
    const float speed = Length(Level(velocity));
    if (!below || below->distance > AssistOverLane || speed < SlowestAssist) return std::nullopt;

    const Vec3 direction = Level(velocity) / speed;
    const auto landing = PredictLanding(*bag.Body, height);
    const auto overshoot = landing ? Overshoot(bag, landing->point, direction) : std::nullopt;
    if (!overshoot) return std::nullopt;
    const float cut = (*overshoot + AssistMargin) / landing->gain;
    return cut <= GreatestCut && cut <= GreatestCutShare * speed ? std::optional(direction * cut) : std::nullopt;
}

/// How far beyond the belt the bag would land, if it misses by a little and along its flight.
std::optional<float> ThrowAim::Overshoot(const PilotBag& bag, Vec3 landing, Vec3 direction) const {
    const HybridPlayfield& field = *stage.HybridField();
    const ConveyorLane& lane = heap.LaneOf(bag.Color);
    const bool upTheLane =
        Dot(direction, Normalized(SeenOnBelt(lane.ReceiverPoint()) - SeenOnBelt(lane.DockPoint()))) > AlongTheLane;
    const auto target =
        upTheLane ? field.TryGetThrowAssistTarget(&lane, bag, landing) : field.TryGetLaneSupport(&lane, landing);
    if (!target || target->distance < LeastMiss || target->distance > GreatestMiss) return std::nullopt;
    const Vec3 miss = Level(landing - target->nearest);
    return Dot(direction, Normalized(miss)) >= AlongTheFlight ? std::optional(Dot(direction, miss)) : std::nullopt;
}

Vec3 ThrowAim::SeenOnBelt(Vec3 point) const {
    const HybridPlayfield& field = *stage.HybridField();
    return field.AtHeight(stage.ToScreen(point), field.BeltHeight());
}

} // namespace ostravel
