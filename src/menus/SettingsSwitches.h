#pragma once

#include <array>
#include <string_view>

namespace ostravel {

/// The four stored on/off settings, by their row in the settings window. Each is on until the player turns it off.
class SettingsSwitches {
public:
    static constexpr int Sound = 0, Music = 1, Haptics = 2, DepthOcclusion = 3;
    static constexpr int Count = 4;
    static constexpr std::array<std::string_view, Count> Keys{"Ridazor.Sound", "Ridazor.Music", "Ridazor.Haptics",
                                                              "Ridazor.DepthOcclusion"};

    static bool IsOn(int index);
    /// Saves at once.
    static void Store(int index, bool on);
};

} // namespace ostravel
