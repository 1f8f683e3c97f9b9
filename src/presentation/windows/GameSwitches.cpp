/*
 * Turns switch values into effects: the renderer for the depth shadows, the audio and the fill
 * voices for the sound. Load and SettingsApply both end in DirectUpdateSettings, which raises
 * Changed.
 */
#include "presentation/windows/GameSwitches.h"

#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "menus/SettingsSwitches.h"
#include "pilot/heap/FillSounds.h"
#include "presentation/feel/TactileAudio.h"

namespace ostravel {

void GameSwitches::Load(bool depthOcclusion) {
    for (const int index : {SettingsSwitches::Sound, SettingsSwitches::Music, SettingsSwitches::Haptics})
        PlaySwitch(index) = SettingsSwitches::IsOn(index);
    SetDepthOcclusion(depthOcclusion);
    DirectUpdateSettings();
}

bool GameSwitches::SettingsValue(int index) const {
    return index == SettingsSwitches::DepthOcclusion ? depthOcclusionEnabled : PlaySwitch(index);
}

void GameSwitches::SettingsApply(int index, bool value) {
    if (index == SettingsSwitches::DepthOcclusion)
        SetDepthOcclusion(value);
    else
        PlaySwitch(index) = value;
    SettingsSwitches::Store(index, value);
    DirectUpdateSettings();
}

void GameSwitches::SetDepthOcclusion(bool enabled) {
    constexpr int PlainRenderer = 0, OccludingRenderer = 1;
    // Without direct touch the request is dropped: neither renderer nor flag changes, and
    // SettingsValue goes on reporting the old flag.
    if (!mode.DirectTouch()) return;
    stage.PilotCamera().Settings().rendererIndex = enabled ? OccludingRenderer : PlainRenderer;
    depthOcclusionEnabled = enabled;
    // After the flag, since listeners read it back. SettingsApply raises the event again through
    // DirectUpdateSettings, so one change of this switch is heard twice.
    Changed.Raise();
}

bool& GameSwitches::PlaySwitch(int index) const {
    switch (index) {
    case SettingsSwitches::Sound: return switches.SoundEnabled;
    case SettingsSwitches::Music: return switches.MusicEnabled;
    // Takes every other index, so callers sort out the depth shadows before they come here.
    default: return switches.HapticsEnabled;
    }
}

void GameSwitches::DirectUpdateSettings() {
    audio.ApplySwitches();
    for (const auto& voice : fillSounds.FillVoices())
        if (voice) voice->SetMuted(!switches.SoundEnabled);
    Changed.Raise();
}

} // namespace ostravel
