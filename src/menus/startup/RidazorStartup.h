#pragma once

#include "engine/scene/Component.h"
#include "menus/SettingsSwitches.h"

#include <functional>
#include <string_view>

namespace ostravel {

class TemporaryMusicBed;

/// The root of the start-up scene: the studio intro, the main menu, and the way into the game or back to it.
class RidazorStartup final : public Component {
public:
    enum class StartupPhase { PreparingIntro, Intro, Menu, StartingGame };

    static constexpr std::string_view SceneName = "RidazorStartup";
    static constexpr std::string_view GameSceneName = "LuggagePhysicsFeel";
    static constexpr std::string_view DepthPreferenceKey = SettingsSwitches::Keys[SettingsSwitches::DepthOcclusion];

    /// The callback runs when Play leads into a fresh game.
    explicit RidazorStartup(std::function<void()> queueFirstPlayTour = {});

    // What the menu hands over to the game's scene; each can be taken once.
    /// Moves the playing track under `parent`; none when there is none to take.
    static TemporaryMusicBed* TakeMusic(SceneObject& parent);
    /// The stored value when the menu handed none over.
    static bool TakeDepthPreference();
    static bool SavedDepthPreference();
    static void ResetSession();
};

} // namespace ostravel
