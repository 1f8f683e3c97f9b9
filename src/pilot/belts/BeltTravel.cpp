/*
 * Carries a delivered bag from its landing place along the lane and into the receiver. With a
 * hybrid field the bag rides as a registered rider that keeps its distance from the one ahead;
 * without one it glides to the end in a single move. Both ways count as travels, claim the
 * receiver before swallowing and end in Swallow. Scope guards undo the bookkeeping, so it is also
 * put right when a sequence is destroyed halfway.
 */
#include "pilot/belts/BeltTravel.h"

#include "engine/core/ScopeExit.h"
#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"
#include "pilot/belts/ReceiverMask.h"
#include "pilot/heap/MoveBag.h"

namespace ostravel {
namespace {

constexpr float LaneSeconds = 1.2f; // from the dock to the receiver
constexpr float EntrySeconds = 0.24f;
constexpr float SwallowSeconds = 0.58f;
constexpr float SwallowRise = 2.2f; // times the bag's half diagonal

} // namespace

Sequence BeltTravel::FeelBeltTravel(Handle<PilotBag> bag, float fraction) {
    return stage.HybridField() ? HybridBeltTravel(bag, fraction, EntrySeconds) : Glide(bag, fraction);
}

Sequence BeltTravel::HybridBeltTravel(Handle<PilotBag> bag, float fraction, float entryDuration) {
    const BagColorId color = bag->Color;
    ConveyorLane& lane = heap.LaneOf(color);
    // Registered before the entry move, so that the place is taken while the bag is still on its
    // way down.
    BeltTraffic::HybridTraveller& rider = belts.AddRider(*bag, fraction);
    belts.BeginTravel(color);
    const ScopeExit getOff([&] {
        belts.RemoveRider(rider);
        belts.EndTravel(color);
    });
    const ReceiverMask mouth(ReceiverMask::Kind::Intake, stage, lane, *bag);
    runner.TrackCycleResource(mouth.Mask().Object());

    const Quat rotation = BeltTraffic::HybridTravelRotation(*bag);
    const Vec3 entry =
        belts.HybridBeltPose(*bag, stage.GetLaneScreenPoint(lane, fraction), rotation, BeltTraffic::RideScale);
    co_await MoveBag(bag, entry, rotation, entryDuration, BeltTraffic::RideScale);
    presentation.feel->FeelPresentationLand(*bag, lane);

    // The receiver is claimed only once the end is reached, as the first test short-circuits the
    // second. If it is busy, the bag waits there and asks again each frame.
    while (rider.Fraction < 1 || !belts.ClaimReceiver(color)) {
        // A free run over the whole lane takes 1.2 seconds, so a frame of 0.06 seconds advances
        // the bag by 0.05.
        rider.Fraction = std::min(belts.LimitFor(rider), rider.Fraction + Time::Delta() / LaneSeconds);
        bag->SetFeelPose(stage.DirectAtHeight(stage.GetLaneScreenPoint(lane, rider.Fraction), entry.y), rotation);
        co_await NextFrame();
    }
    // The rider stays registered until the swallow is over, so those behind keep their distance
    // from the mouth.
    co_await Swallow(bag);
}

Sequence BeltTravel::Glide(Handle<PilotBag> bag, float fraction) {
    const BagColorId color = bag->Color;
    ConveyorLane& lane = heap.LaneOf(color);
    belts.BeginTravel(color);
    const ScopeExit getOff([&] { belts.EndTravel(color); });

    const float depth = stage.DepthOf(bag->Position()) - 0.2f;
    const Vec3 entry = stage.PointAtDepth(stage.GetLaneScreenPoint(lane, fraction), depth);
    const Vec3 end = stage.PointAtDepth(stage.GetLaneScreenPoint(lane, 1), depth);
    // From 0.5 the ride takes 0.6 seconds; from 0.95 it would take 0.06 and is raised to 0.14.
    const float rideSeconds = std::max(0.14f, (1 - fraction) * LaneSeconds);
    const Quat rotation = Euler(bag->IsDuffel ? 0.0f : 90.0f, 0, 0);
    co_await MoveBag(bag, entry, rotation, EntrySeconds, BeltTraffic::RideScale);
    presentation.feel->FeelPresentationLand(*bag, lane);
    co_await MoveBag(bag, end, rotation, rideSeconds, 1);

    while (!belts.ClaimReceiver(color)) co_await NextFrame();
    const ReceiverMask mouth(ReceiverMask::Kind::Depth, stage, lane, *bag);
    co_await Swallow(bag);
}

/// The receiver has been claimed, and is free again at the end.
Sequence BeltTravel::Swallow(Handle<PilotBag> bag) {
    const BagColorId color = bag->Color;
    // The receiver is freed on every way out, since the next bag of this colour waits until it can
    // claim it.
    const ScopeExit done([&] { belts.FreeReceiver(color); });
    ConveyorLane& lane = heap.LaneOf(color);
    const Vec3 start = bag->Position();
    const Vec3 rise = stage.ViewUp() * (SwallowRise * Length(bag->VisualBounds().extents));
    for (float elapsed = 0; elapsed < SwallowSeconds; elapsed += Time::Delta()) {
        presentation.feel->FeelPresentationSwallow(*bag, lane, elapsed / SwallowSeconds);
        // Measured from the start each time, so that uneven frames add no error.
        bag->Object().SetPosition(start + rise * SmoothStep(elapsed / SwallowSeconds));
        co_await NextFrame();
    }
    // The loop ends without necessarily having shown the last stage, so it is given here exactly.
    presentation.feel->FeelPresentationSwallow(*bag, lane, 1);
    bag->Object().SetActive(false);
}

} // namespace ostravel
