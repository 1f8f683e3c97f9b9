/*
 * Loops one track whose loudness is the product of a one-time fade-in and the player's music
 * volume. Frames advance the fade, preference changes update the volume, and ApplyVolume combines
 * the two. Pausing keeps the place in the track, and muting is separate from both factors, so the
 * fade goes on while muted.
 */
#include "menus/audio/TemporaryMusicBed.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "foundation/AdGamePause.h"
#include "foundation/preferences/RidazorAudioPreferences.h"

namespace ostravel {
namespace {

constexpr std::string_view Track = "Prototype3D/Audio/TemporaryMusic01/night-shift";
constexpr int Priority = 180;
constexpr float FadeInSeconds = 2;

} // namespace

void TemporaryMusicBed::Initialize(bool musicEnabled) {
    if (source) return;
    source = Object().Add<AudioSource>();
    source->SetPriority(Priority);
    source->SetLooping(true);
    // Must agree with the initial `appliedVolume` of 0, or ApplyVolume would skip a change that
    // was needed.
    source->SetVolume(0);
    source->SetMuted(!musicEnabled);
    FollowSelectedVolume();
    volumeChanged = RidazorAudioPreferences::Changed.Subscribe([this] { FollowSelectedVolume(); });

    source->SetClip(AudioClip::Load(Track));
    if (source->Clip())
        source->Play();
    else
        Log::Error("Temporary music missing: {}", Track);
}

void TemporaryMusicBed::SetMusicEnabled(bool musicEnabled) {
    if (source) source->SetMuted(!musicEnabled);
}

void TemporaryMusicBed::OnEnable() {
    if (!suspended) PlayOn();
}

void TemporaryMusicBed::OnFrame() {
    if (!source || suspended || authoredVolume == BackgroundVolume) return;
    // The rate is 0.09 / 2 = 0.045 a second, so after one second the fade stands at half. Once it
    // reaches BackgroundVolume the check above ends this work.
    authoredVolume = MoveTowards(authoredVolume, BackgroundVolume,
                                 BackgroundVolume / FadeInSeconds * AdGamePause::UnscaledDeltaTime());
    ApplyVolume();
}

void TemporaryMusicBed::OnAppPause(bool paused) {
    suspended = paused;
    if (!paused)
        PlayOn();
    else if (source)
        source->Pause();
}

void TemporaryMusicBed::OnDisable() {
    if (source) source->Pause();
}

void TemporaryMusicBed::OnDestroy() {
    volumeChanged.Reset();
}

void TemporaryMusicBed::FollowSelectedVolume() {
    selectedVolume = RidazorAudioPreferences::MusicVolume();
    ApplyVolume();
}

void TemporaryMusicBed::ApplyVolume() {
    const float volume = authoredVolume * selectedVolume;
    if (!source || volume == appliedVolume) return;
    appliedVolume = volume;
    source->SetVolume(volume);
}

void TemporaryMusicBed::PlayOn() {
    // The component can be enabled or resumed before Initialize has made the source.
    if (!source) return;
    FollowSelectedVolume();
    source->Unpause();
}

} // namespace ostravel
