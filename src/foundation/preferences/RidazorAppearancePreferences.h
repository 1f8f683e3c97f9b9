#pragma once

#include "engine/core/Event.h"
#include "foundation/RidazorTheme.h"

#include <string_view>

namespace ostravel {

/// The player's choice of airport and weather. Values are cleaned on their way in and out, and only a real change is
/// saved and announced.
class RidazorAppearancePreferences {
public:
    static constexpr std::string_view Prefix = "Ridazor.Appearance.";
    static constexpr int RainStages = 5;
    static constexpr int ThunderIntensities = 3;

    static inline Event<> Changed;

    static RidazorTheme Theme();
    static void SetTheme(RidazorTheme theme);

    static bool RainEnabled();
    static void SetRainEnabled(bool enabled);
    /// From 1.
    static int RainStage();
    static void SetRainStage(int stage);
    /// 0.2 to 1.
    static float RainStrength();
    static bool RainSoundEnabled();
    static void SetRainSoundEnabled(bool enabled);
    static float RainVolume();
    static void SetRainVolume(float volume);

    static bool ThunderEnabled();
    static void SetThunderEnabled(bool enabled);
    /// From 1.
    static int ThunderIntensity();
    static void SetThunderIntensity(int intensity);
    static float ThunderVolume();
    static void SetThunderVolume(float volume);

    /// Start-up hook.
    static void ResetObservers() { Changed.Clear(); }
};

} // namespace ostravel
