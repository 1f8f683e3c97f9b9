#pragma once

#include "engine/scene/Scenes.h"
#include "engine/ui/TextLabel.h"
#include "menus/startup/PausedGame.h"
#include "menus/startup/RidazorStartup.h"
#include "support/EngineTest.h"

namespace ostravel {

class AudioSource;

/// Stands in for the game's scene: it takes the menu's hand-off, and can be seen and heard.
struct StandInGame final : Component, PausedGame {
    void OnStart() override;
    TemporaryMusicBed* BackgroundMusic() const override { return music; }
    void ApplyMenuPreferences() override;
    void ResetPile() override;

    TemporaryMusicBed* music = nullptr;
    bool depth = true;
    std::vector<std::string> calls;
};

/// The app with its start-up scene, and a stand-in for the game.
class MenuTest : public EngineTest {
protected:
    /// Starts the app, or starts it again, up to the intro's first frame.
    void Launch(std::string_view scene = RidazorStartup::SceneName);
    /// The same, on to a menu that takes input.
    void LaunchToMenu();
    /// The same, on an empty scene with an ear.
    void LaunchEmpty();
    /// A canvas like those that the game hosts its windows on, which gets no pointer.
    static SceneObject& GameCanvas();

    static RidazorStartup& Startup();
    /// The first object of that name that is showing, or none.
    static SceneObject* Showing(std::string_view name);
    /// The last-drawn label that shows this text, or none.
    static TextLabel* Reading(std::string_view text);
    static Vec2 PointOn(const SceneObject& object, Vec2 fraction = {0.5f, 0.5f});
    void TapObject(std::string_view name);
    void TapText(std::string_view text);

    /// Gives every outside address its own name, as a page or a mailbox.
    void SetOutsideAddresses();
    /// The root mean square of what the mixer puts out next.
    static float Loudness(float seconds = 0.5f);

    int toursQueued = 0;
    bool gameIsPackaged = true;
};

} // namespace ostravel
