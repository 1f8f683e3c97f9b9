#pragma once

#include "engine/core/Event.h"

#include <string_view>

namespace ostravel {

/// The volumes of the music and the effects, 0..1. Only a real change is saved and announced.
class RidazorAudioPreferences {
public:
    static constexpr std::string_view MusicKey = "Ridazor.MusicVolume";
    static constexpr std::string_view EffectsKey = "Ridazor.EffectsVolume";

    static inline Event<> Changed;

    static float MusicVolume() { return Read(MusicKey); }
    static void SetMusicVolume(float volume) { Write(MusicKey, volume); }
    static float EffectsVolume() { return Read(EffectsKey); }
    static void SetEffectsVolume(float volume) { Write(EffectsKey, volume); }

    /// Tells the listeners that the stored values were erased.
    static void RefreshAfterDeletion() { Changed.Raise(); }
    /// Start-up hook.
    static void ResetObservers() { Changed.Clear(); }

private:
    static float Read(std::string_view key);
    static void Write(std::string_view key, float volume);
};

} // namespace ostravel
