#pragma once

#include "engine/core/Event.h"
#include "pilot/PilotFamily.h"
#include "presentation/PlaySwitches.h"

namespace ostravel {

class FillSounds;
class TactileAudio;

/// Brings the four stored switches to bear on the running game. They are numbered as in SettingsSwitches.
class GameSwitches : PilotFamily {
public:
    GameSwitches(const PilotContext& context, PlaySwitches& switches, TactileAudio& audio, const FillSounds& fillSounds)
        : PilotFamily(context), switches(switches), audio(audio), fillSounds(fillSounds) {}

    /// Whenever they have been applied.
    Event<> Changed;

    /// The depth shadows' switch is given, since the menu may have handed it over.
    void Load(bool depthOcclusion);
    bool SettingsValue(int index) const;
    /// Also stores it.
    void SettingsApply(int index, bool value);
    /// Only in the shipped game.
    void SetDepthOcclusion(bool enabled);
    bool DepthOcclusionEnabled() const { return depthOcclusionEnabled; }

private:
    bool& PlaySwitch(int index) const;
    void DirectUpdateSettings();

    PlaySwitches& switches;
    TactileAudio& audio;
    const FillSounds& fillSounds;
    bool depthOcclusionEnabled = false;
};

} // namespace ostravel
