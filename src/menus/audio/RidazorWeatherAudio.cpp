/*
 * Turns the stored weather preferences into calls on the rain and the thunder. Changes of
 * preference, enabling and app pauses all lead to ApplyPreferences, which first settles whether to
 * be silent; OnFrame watches for a change in that and otherwise drives both players. Only the
 * instance in `current` does this work, so a second one destroys itself before it makes any
 * voices.
 */
#include "menus/audio/RidazorWeatherAudio.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "foundation/preferences/RidazorAppearancePreferences.h"

namespace ostravel {
namespace {

using Weather = RidazorAppearancePreferences;

Handle<RidazorWeatherAudio> current;

bool ThunderIsWanted() {
    return Weather::RainEnabled() && Weather::ThunderEnabled();
}

} // namespace

RidazorWeatherAudio& RidazorWeatherAudio::Ensure() {
    return current ? *current : SceneObject::Create("Ridazor weather audio").Add<RidazorWeatherAudio>();
}

RidazorWeatherAudio* RidazorWeatherAudio::Current() {
    return current.Get();
}

void RidazorWeatherAudio::ResetInstance() {
    current = nullptr;
}

void RidazorWeatherAudio::PlayThunder() {
    if (thunder) thunder->PlayRandomRoll();
}

void RidazorWeatherAudio::OnCreate() {
    if (current) {
        Object().Destroy();
        return;
    }
    current = this;
    Object().KeepAcrossScenes();
    rain.emplace(Object());
    thunder.emplace(Object());
    observedThunderRequest = ThunderIsWanted(); // a run that starts with thunder on confirms nothing
    preferencesChanged = Weather::Changed.Subscribe([this] { PreferencesChanged(); });
}

void RidazorWeatherAudio::OnEnable() {
    ApplyPreferences();
}

void RidazorWeatherAudio::OnFrame() {
    if (Current() != this) return;
    if (ShouldBeSilent() != suspended) ApplyPreferences();
    if (suspended) return;
    // Rain runs on unscaled time, so slowing or stopping the game's time doesn't hold up its
    // fades.
    rain->Tick(Time::UnscaledDelta(), thunder->DucksRain());
    thunder->Tick();
}

void RidazorWeatherAudio::OnAppPause(bool paused) {
    appPaused = paused;
    ApplyPreferences();
}

void RidazorWeatherAudio::OnDisable() {
    if (rain) SetSuspended(true);
}

void RidazorWeatherAudio::OnDestroy() {
    preferencesChanged.Reset();
    // The check keeps a discarded second instance from clearing the handle to the live one.
    if (Current() == this) ResetInstance();
}

void RidazorWeatherAudio::PreferencesChanged() {
    const bool wanted = ThunderIsWanted();
    // A confirmation is due when thunder goes from not wanted to wanted, which turning the rain
    // back on can also cause. It stays due through further changes while the sound is suspended,
    // and lapses if thunder is switched off first.
    thunderPreviewPending = wanted && (thunderPreviewPending || !observedThunderRequest);
    observedThunderRequest = wanted;
    ApplyPreferences();
}

void RidazorWeatherAudio::ApplyPreferences() {
    if (Current() != this || !IsLive()) return;
    SetSuspended(ShouldBeSilent());
    if (suspended) return;

    if (Weather::RainEnabled() && Weather::RainSoundEnabled())
        rain->Play(Weather::RainStage(), Weather::RainVolume());
    else
        rain->Stop();
    ApplyThunder();
}

void RidazorWeatherAudio::ApplyThunder() {
    thunder->SetVolume(Weather::ThunderVolume());
    thunder->Choose(ThunderIsWanted(), Weather::ThunderIntensity());
    // Comes last because the confirmation needs the volume and the enabled state set above. The
    // exchange clears the request, so it is answered once.
    if (std::exchange(thunderPreviewPending, false)) thunder->PlayConfirmation();
}

bool RidazorWeatherAudio::ShouldBeSilent() const {
    return appPaused || AudioListener::IsPaused();
}

void RidazorWeatherAudio::SetSuspended(bool value) {
    // Stops the players only on the way into silence. On the way out the caller starts them again,
    // and as thunder was disabled, its first roll is scheduled afresh.
    if (value && !suspended) {
        rain->Stop();
        thunder->Disable();
    }
    suspended = value;
}

} // namespace ostravel
