/*
 * Slings a bag back to the heap in three steps: a pull-back, a flight along an arc and a fall
 * under physics. DirectStartReturn enters a job in AirTraffic, and the sequence writes to that job
 * through a pointer, so the entry must outlive its use there. The lane is null when the bag was
 * not on a wrong belt; otherwise its elastic patch is stretched during the pull and released with
 * the bag.
 */
#include "pilot/flight/Slingshot.h"

#include "engine/core/ScopeExit.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "hall/ConveyorLane.h"
#include "hall/ElasticBeltPatch.h"
#include "pilot/flight/ReturnLandingSound.h"
#include "pilot/heap/MoveBag.h"

namespace ostravel {
namespace {

constexpr float PullSeconds = 0.22f;
constexpr float PullInAir = 0.9f;
constexpr float PullOnBelt = 0.24f;
constexpr float FlightSeconds = 0.6f;
constexpr float ArcHeight = 1.35f;
// Degrees about the bag's own axes; the pitch and the roll come and go with the arc.
constexpr float Turn = 22;
constexpr float Pitch = 12;
constexpr float Roll = 14;
constexpr float ClearanceStep = 0.08f;

} // namespace

void Slingshot::DirectStartReturn(PilotBag& bag, ConveyorLane* wrongLane) {
    air.ThrowForget(bag);
    // A bag already on its way keeps its running flight, so a second call starts no second
    // sequence.
    if (air.IsReturning(bag)) return;
    AirTraffic::DirectReturnJob& job = air.BeginReturn(bag);
    job.Flight = runner.StartPlayCoroutine(DirectSlingshot(bag, wrongLane, &job));
}

Sequence Slingshot::DirectSlingshot(Handle<PilotBag> bag, ConveyorLane* wrongLane, AirTraffic::DirectReturnJob* job) {
    // This also runs when the sequence is stopped midway, so the job and the reserved place cannot
    // be left behind. After LetFall it finds nothing to erase.
    const ScopeExit done([&] { air.EndReturn(bag); });
    presentation.guidance->FinishHideContour(*bag);
    bag->TakeFromPhysics();
    bag->EnableBagContacts(false);
    const Vec3 start = bag->Position();
    const Vec3 pulled = start - stage.ViewUp() * (wrongLane ? PullOnBelt : PullInAir);
    StretchBelt(wrongLane, start);
    sounds.FinishSound("sling-load", 0.85f);
    co_await MoveBag(bag, pulled, bag->Rotation(), PullSeconds, 1);

    job->Catchable = true;
    sounds.FinishSound("sling-release", 0.8f);
    if (ElasticBeltPatch* patch = patches.Of(wrongLane)) patch->Release();
    co_await FlyHome(bag, start);
    LetFall(*bag);
}

void Slingshot::StretchBelt(ConveyorLane* lane, Vec3 bagPosition) {
    ElasticBeltPatch* patch = patches.Of(lane);
    if (!patch) return;
    // The bag's screen point is taken at the belt's depth, so the patch is pulled where the bag
    // appears to be, not where it hangs in space.
    const float beltDepth = stage.DepthOf(lane->BeltSurfaceRenderer()->Object().Position());
    patch->PullAt(stage.PointAtDepth(stage.ToScreen(bagPosition), beltDepth));
    if (!lane->IsOperational()) presentation.feel->FeelPresentationReject(*lane);
}

Sequence Slingshot::FlyHome(Handle<PilotBag> bag, Vec3 start) {
    const Vec3 pulled = bag->Position();
    const Quat rotation = bag->Rotation();
    const Quat arrival = rotation * Euler(0, Turn, 0);
    // A bag in the left half of the screen rolls one way, one in the right half the other.
    const float roll = stage.ToScreen(start).x < stage.ScreenSize().x / 2 ? -Roll : Roll;
    // The place is sought for the rotation on arrival, which is the one the bag will have there.
    Vec3 target =
        stage.HybridField() ? places.HybridReturnTarget(*bag, arrival) : places.PlainReturnTarget(*bag, start);

    for (float elapsed = 0; elapsed < FlightSeconds; elapsed += Time::Delta()) {
        const float share = elapsed / FlightSeconds;
        // The arc is 0 at both ends and 1 halfway. There the bag is 1.35 above the straight line,
        // with full pitch and roll and 11 of its 22 degrees of turn.
        const float arc = std::sin(Pi * share);
        bag->SetFeelPose(Lerp(pulled, target, share) + Up * (ArcHeight * arc),
                         rotation * Euler(Pitch * arc, Turn * share, roll * arc));
        co_await NextFrame();
    }
    // The last frame of the loop falls short of the full share, so the exact end is set here.
    bag->SetFeelPose(target, arrival);
    // Another bag may have come to lie there meanwhile.
    while (stage.HybridField() && !bag->HybridPoseClear(target, arrival)) {
        // The bag climbs 0.08 a frame and stays out of the physics until it fits.
        target.y += ClearanceStep;
        bag->SetFeelPose(target, arrival);
        co_await NextFrame();
    }
}

void Slingshot::LetFall(PilotBag& bag) {
    bag.HandBackToPhysics(Down * 1.5f, {0.2f, 0.1f, 0.1f});
    bag.Object().GetOrAdd<ReturnLandingSound>().Arm([this] { sounds.FinishSound("return-land", 0.7f); });
    // The landing is entered before the return ends, so at no point does the bag count as neither.
    // Availability is refreshed last, when both are up to date.
    air.DirectTrackLanding(bag);
    air.EndReturn(bag);
    afterDrop.StartIfIdle();
    availability.DirectRefreshAvailability();
}

} // namespace ostravel
