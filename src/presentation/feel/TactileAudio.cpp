/*
 * Plays the sounds and the haptic tap of handling a bag, through two audio sources under one root.
 * Direct touch uses recordings; the other mode uses clips looked up by name, and the presence of
 * the palette picks between them when a sound is played. Friction is a loop that starts silent:
 * FeedFriction stores a target gain and the time, and StepFriction moves the gain toward that
 * target, or toward zero once the reports lapse. Build must come first, as the null checks make
 * the playing methods do nothing until then.
 */
#include "presentation/feel/TactileAudio.h"

#include "engine/host/Phone.h"
#include "engine/render/Camera.h"
#include "foundation/AdGamePause.h"
#include "menus/audio/TemporaryMusicBed.h"
#include "menus/startup/RidazorStartup.h"
#include "presentation/feel/AndroidProbes.h"
#include "presentation/feel/FeelClips.h"

namespace ostravel {
namespace {

constexpr float SourceVolume = 0.68f;
constexpr int SourcePriority = 96;
constexpr float RecordedGain = 1.1f; // of a recording that is asked for at its reference volume:
constexpr float PopReference = 0.62f, LandReference = 0.56f;
constexpr float ReceiverGain = 0.8f;
constexpr float FrictionLapse = 0.075f;      // seconds after the last report of tension
constexpr float LoudestFrictionSpeed = 1.5f; // world units a second
constexpr int KeyboardTap = 3;               // among the phone's haptic effects

AudioSource& AddSource(SceneObject& root) {
    auto& source = root.Add<AudioSource>();
    source.SetPriority(SourcePriority);
    source.SetVolume(SourceVolume);
    return source;
}

} // namespace

void TactileAudio::Build() {
    // Adds a listener only when the camera has none. The handle is kept so that Dispose removes
    // this one but leaves a listener that was already there.
    if (!Listener()) feelAddedListener = stage.PilotCamera().Object().Add<AudioListener>();
    BuildSources();
    if (mode.DirectTouch())
        BuildRecorded();
    else
        feelClips = CreateFeelClips();
}

void TactileAudio::BuildSources() {
    feelAudioRoot = stage.Root().CreateChild("P9 tactile audio");
    feelEffects = AddSource(*feelAudioRoot);
    feelFriction = AddSource(*feelAudioRoot);
    feelEffectsGain = RidazorEffectGain::Attach(*feelEffects);
    feelFrictionGain = RidazorEffectGain::Attach(*feelFriction);
    feelFriction->SetLooping(true);
    feelFrictionGain->SetAuthoredGain(0);
}

void TactileAudio::BuildRecorded() {
    P9AndroidStateProbe::AttachIfRequested(stage.Root());
    feelPalette.emplace();
    feelEffectsGain->SetAuthoredGain(1);
    feelMusic = RidazorStartup::TakeMusic(*feelAudioRoot);
    // A new bed is made only when startup has no music to hand over; either one is then
    // initialised the same way.
    if (!feelMusic) feelMusic = feelAudioRoot->CreateChild("Background music — Night Shift").Add<TemporaryMusicBed>();
    feelMusic->Initialize(switches.MusicEnabled);
    ApplySwitches();
}

void TactileAudio::Dispose() {
    feelClips.clear();
    feelPalette.reset();
    if (feelAudioRoot) feelAudioRoot->Destroy();
    if (feelAddedListener) feelAddedListener->Destroy();
}

void TactileAudio::ApplySwitches() {
    if (feelEffects) feelEffects->SetMuted(!switches.SoundEnabled);
    if (feelFriction) feelFriction->SetMuted(!switches.SoundEnabled);
    if (feelMusic) feelMusic->SetMusicEnabled(switches.MusicEnabled);
}

AudioListener* TactileAudio::Listener() const {
    return stage.PilotCamera().Object().Get<AudioListener>();
}

void TactileAudio::PlayFeelSound(std::string_view name, float volume, int variant) {
    if (!feelEffects) return;
    if (feelPalette) return PlayRecorded(name, volume);
    const AudioClipRef clip = SynthesisedClip(name);
    if (!clip) return;
    // Five pitches from 0.96 to 1.04 in steps of 0.02. The remainder can be negative, hence the
    // abs: variant 7 gives 2 and pitch 1.00, variant -3 gives 3 and pitch 1.02.
    feelEffects->SetPitch(0.96f + 0.02f * static_cast<float>(std::abs(variant % 5)));
    feelEffects->PlayOneShot(clip, volume);
}

void TactileAudio::PlayRecorded(std::string_view name, float volume) {
    if (name == "swallow") return finishSounds.FinishSound("receiver", ReceiverGain);
    const bool pop = name == "pop";
    // "grab" and unknown names end here in silence; only pops and landings come from the palette.
    if (!pop && name != "land") return;
    feelEffects->SetPitch(1);
    // Dividing by the reference makes it the volume at which a clip plays at 1.1: a pop asked for
    // at 0.62 gets 1.1, one at 0.31 gets 0.55.
    feelEffects->PlayOneShot(pop ? feelPalette->NextPop() : feelPalette->NextLand(),
                             volume * RecordedGain / (pop ? PopReference : LandReference));
}

AudioClipRef TactileAudio::SynthesisedClip(std::string_view name) const {
    const auto found = feelClips.find(name);
    return found == feelClips.end() ? nullptr : found->second;
}

void TactileAudio::StopEffects() {
    if (feelEffects) feelEffects->Stop();
}

void TactileAudio::DirectHaptic() const {
    if (switches.HapticsEnabled && Phone::Current().IsMobile()) Phone::Current().PerformHapticFeedback(KeyboardTap);
}

void TactileAudio::StartFriction(bool soft) {
    if (!feelFriction) return;
    feelFriction->SetClip(feelPalette ? feelPalette->NextHold() : SynthesisedClip(soft ? "fabric" : "plastic"));
    feelFrictionGain->SetAuthoredGain(0);
    feelFriction->Play();
}

void TactileAudio::FeedFriction(float amount01, float speed) {
    // Direct touch ignores speed and never targets less than 0.72. Otherwise a slow drag is
    // quieter: amount 0.5 gives 0.1075, and at 0.75 units a second, half the loudest speed, that
    // becomes about 0.054.
    feelFrictionVolume = mode.DirectTouch() ? Lerp(0.72f, 1.0f, amount01)
                                            : Lerp(0.035f, 0.18f, amount01) * Clamp01(speed / LoudestFrictionSpeed);
    feelTensionUpdatedAt = AdGamePause::UnscaledTime();
}

void TactileAudio::StepFriction(float dt, bool soft) {
    if (!feelFriction) return;
    const bool fed = AdGamePause::UnscaledTime() - feelTensionUpdatedAt < FrictionLapse;
    // Limits the change per second so that the loop fades instead of jumping: direct touch goes
    // from 0 to 1 in about 0.04 s, the other mode from 0 to its loudest 0.18 in 0.1 s.
    const float gainPerSecond = mode.DirectTouch() ? 24 : 1.8f;
    const float gain = feelFrictionGain->AuthoredGain();
    feelFrictionGain->SetAuthoredGain(MoveTowards(gain, fed ? feelFrictionVolume : 0, gainPerSecond * dt));
    feelFriction->SetPitch(mode.DirectTouch() ? 1 : soft ? 0.94f : 1.02f);
}

void TactileAudio::StopFriction() {
    // Otherwise a StepFriction soon after this, still within the lapse, would raise the gain
    // toward the old target.
    feelFrictionVolume = 0;
    if (feelFriction) feelFriction->Stop();
}

} // namespace ostravel
