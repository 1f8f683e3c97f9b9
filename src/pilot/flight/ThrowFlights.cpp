/*
 * Launches a thrown bag and, frame by frame, decides how its flight ends. The record of a flight
 * lives in `air`; a physics contact only marks it, and the next tick acts on the mark. A tick
 * settles an impact first, then looks for a catch in the air, then gives up on a long or lost
 * flight, and otherwise may brake the bag. Accepted bags go through one commit step, and those
 * that hit a belt but are refused go to the slingshot.
 */
#include "pilot/flight/ThrowFlights.h"

#include "foundation/AdGamePause.h"
#include "hall/ConveyorLane.h"
#include "hall/HybridPlayfield.h"
#include "pilot/flight/Level.h"
#include "pilot/flight/PlayerThrowContact.h"

namespace ostravel {
namespace {

constexpr float FlightSpeedCap = 9;
constexpr float Tumble = 0.18f; // radians for each unit flown
constexpr float FastestTumble = 1.05f;
constexpr float LongestFlight = 1.8f;
constexpr float LostDepth = 0.4f; // below the floor
constexpr float TopNormal = 0.55f;
constexpr float SlotTolerance = 0.18f;
constexpr float CrossingEntrySeconds = 0.12f;
constexpr float PredictedEntrySeconds = 0.18f;

} // namespace

// Infinity for a bag without query shapes, which is above the greatest height for a catch or an
// assist.
float ThrowFlights::ThrowBottom(const PilotBag& bag) {
    float bottom = Infinity;
    for (const BoxCollider* shape : bag.QueryShapes) bottom = std::min(bottom, shape->WorldBounds().Min().y);
    return bottom;
}

void ThrowFlights::ThrowBegin(PilotBag& bag, Vec3 velocity) {
    if (!bag.Object().Get<PlayerThrowContact>()) bag.Object().Add<PlayerThrowContact>(*this, bag);
    float& speedCap = bag.Body->Settings().maxLinearSpeed;
    // The speed cap has to be recorded before it is raised below, or the value from before the
    // throw would be lost.
    air.TrackThrow(bag, {.Started = AdGamePause::UnscaledTime(),
                         .Bottom = ThrowBottom(bag),
                         .MaximumVelocity = speedCap,
                         .ReleaseSpeed = Length(Level(velocity)),
                         .PreviousPosition = bag.Position(),
                         .ReleaseVelocity = velocity});
    speedCap = std::max(speedCap, FlightSpeedCap);
    bag.Body->SetVelocity(velocity);
    // The cross product drops the vertical part. A level speed of 5 gives 0.9 radians a second; 7
    // would give 1.26 and is held to 1.05.
    bag.Body->SetAngularVelocity(ClampLength(Cross(Up, velocity) * Tumble, FastestTumble));
    statistics.LastThrowVelocity = velocity;
    ++statistics.PlayerThrowCount;
    air.DirectTrackLanding(bag);
}

void ThrowFlights::ThrowTick() {
    // `Watch` and its helpers dereference the field without a test of their own.
    if (!mode.DirectTouch() || !stage.HybridField()) return;
    air.ListThrows(throwOwners);
    for (const auto& bag : throwOwners) {
        if (!bag || bag->Removed || hold.Holds(*bag) || !bag->IsActive()) air.ThrowForget(bag);
        if (ThrowFlight* flight = air.FlightOf(bag)) Watch(*bag, *flight);
    }
}

void ThrowFlights::Watch(PilotBag& bag, ThrowFlight& flight) {
    const float bottom = ThrowBottom(bag);
    // Compares with the last frame's `Bottom`, so it must run before that is overwritten.
    NoticeBrokenLane(bag, flight, bottom);
    flight.Bottom = bottom;
    if (flight.Impact) return Land(bag, flight);
    // Comes before `PreviousPosition` moves on, because the crossing is sought between that
    // position and the present one.
    if (const auto caught = aim.ThrowCatchCrossing(bag, flight, bottom)) {
        air.ThrowForget(bag);
        return ThrowCommit(bag, caught->slot, true, caught->predicted);
    }

    flight.PreviousPosition = bag.Position();
    if (AdGamePause::UnscaledTime() - flight.Started > LongestFlight ||
        bottom < stage.HybridField()->FloorHeight() - LostDepth)
        air.ThrowForget(bag);
    else
        Assist(bag, flight);
}

/// A broken lane has no belt to hit, so falling through where that would be counts as landing on it.
void ThrowFlights::NoticeBrokenLane(const PilotBag& bag, ThrowFlight& flight, float bottom) const {
    const HybridPlayfield& field = *stage.HybridField();
    if (flight.Impact || flight.Bottom < field.BeltHeight() || bottom > field.BeltHeight() ||
        bag.Body->Velocity().y >= 0)
        return;
    const auto below = field.TryGetLandingLane(bag.Position());
    if (!below || below->lane->IsOperational()) return;
    flight.Lane = below->lane;
    flight.Impact = flight.BeltTop = true;
}

void ThrowFlights::ThrowContact(PilotBag& bag, const Collision& collision) {
    ThrowFlight* flight = air.FlightOf(bag);
    if (!flight || flight->Impact || bag.Removed) return;
    // The first contact settles the flight, whatever was hit. Anything but the top of a belt
    // leaves `BeltTop` false, and `Land` then merely stops tracking the bag.
    flight->Impact = true;
    ConveyorLane* lane = stage.HybridField() ? stage.HybridField()->TryGetContactLane(collision.other) : nullptr;
    if (!lane || std::ranges::none_of(collision.contacts,
                                      [](const ContactPoint& contact) { return contact.normal.y > TopNormal; }))
        return;
    flight->Lane = lane;
    flight->BeltTop = true;
}

// Takes the flight by value, because it is still read after the throw has been forgotten.
void ThrowFlights::Land(PilotBag& bag, ThrowFlight flight) {
    air.ThrowForget(bag);
    if (!flight.BeltTop) return;
    if (flight.Lane->ColorId() != bag.Color || !flight.Lane->IsOperational())
        slingshot.DirectStartReturn(bag, flight.Lane);
    else if (!ThrowAccept(bag, *flight.Lane))
        slingshot.DirectStartReturn(bag, nullptr);
}

void ThrowFlights::Assist(PilotBag& bag, ThrowFlight& flight) {
    const auto cut = flight.Assisted ? std::nullopt : aim.ThrowAssist(bag, flight.Bottom);
    if (!cut) return;
    bag.Body->SetVelocity(bag.Body->Velocity() - *cut);
    // Set only once a cut is applied: the aim is asked again in each frame until then, and never
    // after.
    flight.Assisted = true;
    statistics.LastThrowAssistDelta = Length(*cut);
    ++statistics.ThrowAssistCount;
}

bool ThrowFlights::ThrowAccept(PilotBag& bag, const ConveyorLane& lane) {
    const auto support = stage.HybridField()->TryGetLaneSupport(&lane, bag.Position());
    if (!support || support->distance > ThrowForgivenEdge) return false;
    const auto slot = belts.HybridEntrySlot(bag, support->fraction);
    // With the support at 0.50, a slot at 0.62 is accepted and one at 0.70 refused. Nothing has
    // been changed by then, so `Land` can still sling the bag back.
    if (!slot || std::abs(*slot - support->fraction) > SlotTolerance) return false;
    ThrowCommit(bag, *slot, false, false);
    return true;
}

// Both callers forget the throw first, so that a later tick does not judge a delivered bag again.
void ThrowFlights::ThrowCommit(PilotBag& bag, float slot, bool crossing, bool predicted) {
    presentation.feel->RestoreFeelVisual(bag);
    bag.TakeFromPhysics();
    heap.CountDelivery(bag, slot);
    ++statistics.ThrowAcceptedCount;
    if (crossing) ++statistics.ThrowCrossingAcceptedCount;
    if (predicted) ++statistics.ThrowTrajectoryAcceptedCount;
    presentation.statistics->RecordSortedBaggage(bag);
    presentation.guidance->FinishClearOwnedCue(bag);
    air.ForgetLanding(bag);

    // Used only for a catch in the air. A predicted one gets longer, as the bag has yet to reach
    // the belt.
    const float entrySeconds = predicted ? PredictedEntrySeconds : CrossingEntrySeconds;
    runner.StartPlayCoroutine(crossing ? travel.HybridBeltTravel(bag, slot, entrySeconds)
                                       : travel.FeelBeltTravel(bag, slot));
    availability.DirectRefreshAvailability();
    hud.UpdateHud();
}

void ThrowFlights::ThrowDisarmAll() {
    air.ListThrows(throwOwners);
    for (const auto& bag : throwOwners) air.ThrowForget(bag);
    throwOwners.clear();
    gesture.ThrowResetSamples();
}

void ThrowFlights::ThrowReset() {
    ThrowDisarmAll();
    statistics = {};
}

} // namespace ostravel
