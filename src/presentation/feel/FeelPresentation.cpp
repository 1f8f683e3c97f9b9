/*
 * Routes grab, pull, release, landing and swallow events to the bag visuals, the lane receivers,
 * the audio and the touch cues. Setup is lazy: the tick, a grab and a refusal first make sure
 * everything is built, and the overlay's existence marks it as done. Events mostly record state or
 * set targets, and the tick then moves visuals, friction sound and receivers on by one shared,
 * capped time step. The handle of the grabbed bag ties the calls together: tension counts for that
 * bag alone, and landing or a refusal lets go of it.
 */
#include "presentation/feel/FeelPresentation.h"

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/AdGamePause.h"
#include "hall/ConveyorLane.h"
#include "presentation/feel/AndroidProbes.h"
#include "presentation/feel/TactileAudio.h"
#include "presentation/guidance/ContourCues.h"

namespace ostravel {
namespace {

constexpr float LongestStep = 0.05f;  // seconds; keeps the springs stable
constexpr float GulpProgress = 0.35f; // of a swallow, when it is heard

// A handle whose bag is gone tests false. Entries of living bags stay, so their sounds are not
// played a second time.
void ForgetDestroyed(std::set<Handle<PilotBag>>& bags) {
    std::erase_if(bags, [](const Handle<PilotBag>& bag) { return !bag; });
}

} // namespace

void FeelPresentation::FeelPresentationInitialize() {
    // A non-null overlay means that building is done, which makes repeated calls through
    // EnsureBuilt() cheap.
    if (!mode.gameFeel || !stage.HasCamera() || Overlay()) return;
    surface.FeelAndroidSurfaceInitialize();
    cues.Build();
    audio.Build();
    BuildReceivers();
    P9AndroidAudioProbe::AttachIfRequested(audio.Listener());
    if (mode.DirectTouch())
        Log::Info("P9 tactile audio: Palette01 ready; holds A/C, pops A/B, lands A/B/C; shuffled real-event playback.");
    else
        Log::Info("P9 tactile audio: six non-streaming PCM clips ready; 2D playback, real-event hooks.");
}

bool FeelPresentation::EnsureBuilt() {
    FeelPresentationInitialize();
    return Overlay() != nullptr;
}

void FeelPresentation::BuildReceivers() {
    for (const auto& [color, lane] : heap.lanes)
        if (SpriteRenderer* sprite = lane->FixedReceiverRenderer())
            feelReceivers.try_emplace(color, *sprite, stage.PilotCamera(), stage.Root(), mode.DirectTouch());
}

void FeelPresentation::FeelPresentationTick() {
    if (!EnsureBuilt()) return;
    // A hitch of 0.2 s moves the effects on by 0.05 s; the remainder is dropped.
    const float dt = std::min(AdGamePause::UnscaledDeltaTime(), LongestStep);
    for (auto& [bag, visual] : feelVisuals) visual.Tick(dt);
    audio.StepFriction(dt, feelGrabbed && feelGrabbed->IsSoftBag());
    for (auto& [color, receiver] : feelReceivers) receiver.Tick(dt);
    // Outside direct touch the tick ends here. A null PulledVisual() tells the cues that no bag is
    // being pulled any more, even while feelGrabbed still names one.
    if (!mode.DirectTouch()) return cues.Show(feelGrabbed.Get(), PulledVisual() != nullptr);
    contours.DirectAvailabilityGlow();
    Overlay()->Clear();
}

void FeelPresentation::FeelPresentationReset(bool preserveEffects) {
    // Restore before clearing: a FeelVisual takes the model's pose at its creation as the resting
    // one, so a bag left squashed would keep that shape for good.
    for (auto& [bag, visual] : feelVisuals) visual.Restore();
    feelVisuals.clear();
    ForgetDestroyed(feelSwallowed);
    ForgetDestroyed(feelLanded);
    ForgetGrab();
    cues.Reset();
    // While bags still travel on the belts, their sounds and open receivers run on.
    if (preserveEffects || belts.FeelHasTravellers()) return;
    audio.StopEffects();
    ShutReceivers();
}

void FeelPresentation::FeelPresentationRestart() {
    // Unlike a reset, this forgets living bags too, so each can sound again when it lands or is
    // swallowed.
    feelSwallowed.clear();
    feelLanded.clear();
    ShutReceivers();
}

void FeelPresentation::ShutReceivers() {
    for (auto& [color, receiver] : feelReceivers) receiver.Reset();
}

void FeelPresentation::FeelPresentationDispose() {
    surface.FeelAndroidSurfaceDispose();
    FeelPresentationReset(false);
    // Clearing the map alone would not bring the hidden sprites back; Dispose() does that.
    for (auto& [color, receiver] : feelReceivers) receiver.Dispose();
    feelReceivers.clear();
    feelSwallowed.clear();
    feelLanded.clear();
    cues.Dispose();
    audio.Dispose();
}

void FeelPresentation::FeelPresentationGrab(PilotBag& bag) {
    if (!EnsureBuilt()) return;
    P9AndroidAudioProbe::ArmIfAttached(audio.Listener());
    feelGrabbed = bag;
    // The ray goes through the point where the press began. A bag without a usable model has no
    // visual, but is still grabbed and heard.
    if (FeelVisual* visual = GetFeelVisual(bag)) visual->Grab(stage.PilotCamera().ScreenRay(hold.pressScreen));
    cues.NoteGrab();
    audio.StartFriction(bag.IsSoftBag());
    audio.PlayFeelSound("grab", 0.34f, bag.Id);
}

void FeelPresentation::FeelPresentationCaught(PilotBag& bag) {
    if (!mode.gameFeel) return;
    feelGrabbed = bag;
    // Marking it released makes PulledVisual() null, which ends the tension, and makes a later
    // FeelPresentationReleased() return early, without pop or rebound.
    if (FeelVisual* visual = GetFeelVisual(bag)) visual->MarkCaught();
}

void FeelPresentation::FeelPresentationBlocked(PilotBag& /*bag*/, Vec2 screenPoint) {
    if (!EnsureBuilt()) return;
    ForgetGrab();
    cues.NoteRefusal(screenPoint);
}

void FeelPresentation::FeelPresentationPressure(PilotBag& bag, PilotBag* upper, Vec2 screenPoint) {
    FeelPresentationBlocked(bag, screenPoint);
    // The refusal above has already tried to build, so a null overlay here means that there is no
    // game feel or no camera.
    if (upper && Overlay()) cues.NotePressure(*upper);
}

void FeelPresentation::FeelPresentationTension(PilotBag& bag, Vec3 direction, float amount01, float speed) {
    FeelVisual* visual = PulledVisual();
    if (!visual || feelGrabbed.Get() != &bag) return;
    visual->Pull(direction, amount01, stage.PilotCamera());
    audio.FeedFriction(amount01, speed);
    cues.NotePull(bag, direction);
}

void FeelPresentation::FeelPresentationReleased(PilotBag& bag) {
    FeelVisual* visual = GetFeelVisual(bag);
    // Only the first release after a grab gets through, since Release() sets the flag that Grab()
    // clears. One grab thus gives one pop at most.
    if (!visual || visual->IsReleased()) return;
    visual->Release();
    audio.StopFriction();
    audio.PlayFeelSound("pop", bag.IsSoftBag() ? 0.7f : 0.62f, bag.Id);
}

void FeelPresentation::DirectHaptic() {
    audio.DirectHaptic();
}

void FeelPresentation::FeelPresentationTarget(ConveyorLane* lane, Vec3 targetWorld, bool valid) {
    if (!mode.gameFeel) return;
    // A target counts as valid only if a bag is grabbed and the lane is running and of the same
    // colour.
    cues.NoteTarget(lane, targetWorld, valid && lane && feelGrabbed && Accepts(*lane, *feelGrabbed));
}

void FeelPresentation::RestoreFeelVisual(PilotBag& bag) {
    if (FeelVisual* visual = FindVisual(&bag)) visual->Restore();
}

void FeelPresentation::FeelPresentationLand(PilotBag& bag, ConveyorLane& lane) {
    if (!Accepts(lane, bag)) return;
    RestoreFeelVisual(bag);
    // insert() reports true just the first time, so repeated landing calls for one bag are silent.
    if (feelLanded.insert(bag).second) audio.PlayFeelSound("land", bag.IsSoftBag() ? 0.46f : 0.56f, bag.Id);
    if (feelGrabbed.Get() == &bag) ForgetGrab();
}

void FeelPresentation::FeelPresentationSwallow(PilotBag& bag, ConveyorLane& lane, float progress01) {
    if (!Accepts(lane, bag)) return;
    // The receiver opens and shuts in one arc: 0 at the start, 0.89 at progress 0.35, 1 at 0.5 and
    // 0 at the end. Open() lapses quickly, so this must be called throughout the swallow.
    if (FeelReceiver* receiver = ReceiverOf(lane)) receiver->Open(std::sin(Pi * Clamp01(progress01)));
    if (progress01 >= GulpProgress && feelSwallowed.insert(bag).second)
        audio.PlayFeelSound("swallow", 0.56f, bag.Id + 7);
}

void FeelPresentation::FeelPresentationReject(ConveyorLane& lane) {
    if (FeelReceiver* receiver = ReceiverOf(lane)) receiver->Reject();
}

FeelReceiver* FeelPresentation::ReceiverOf(const ConveyorLane& lane) {
    const auto found = feelReceivers.find(lane.ColorId());
    return found == feelReceivers.end() ? nullptr : &found->second;
}

FeelVisual* FeelPresentation::FindVisual(PilotBag* bag) {
    const auto found = feelVisuals.find(bag);
    return found == feelVisuals.end() ? nullptr : &found->second;
}

// Makes the visual on first use. Pointers into a std::map survive later insertions, so the result
// holds until FeelPresentationReset() clears the map.
FeelVisual* FeelPresentation::GetFeelVisual(PilotBag& bag) {
    if (FeelVisual* known = FindVisual(&bag)) return known;
    const std::optional<FeelVisual> made = mode.gameFeel ? FeelVisual::Of(bag) : std::nullopt;
    return made ? &feelVisuals.emplace(bag, *made).first->second : nullptr;
}

FeelVisual* FeelPresentation::PulledVisual() {
    FeelVisual* visual = FindVisual(feelGrabbed.Get());
    return visual && !visual->IsReleased() ? visual : nullptr;
}

bool FeelPresentation::Accepts(const ConveyorLane& lane, const PilotBag& bag) const {
    return mode.gameFeel && lane.IsOperational() && lane.ColorId() == bag.Color;
}

// Leaves the visual as it is; callers that want the bag back in shape restore it themselves.
void FeelPresentation::ForgetGrab() {
    feelGrabbed = nullptr;
    cues.ForgetTarget();
    audio.StopFriction();
}

} // namespace ostravel
