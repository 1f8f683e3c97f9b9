#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Rect.h"
#include "engine/core/Subscription.h"
#include "engine/scene/Component.h"
#include "menus/SettingsSwitches.h"

#include <functional>
#include <memory>
#include <span>
#include <string_view>

namespace ostravel {

class Camera;
class MainMenu;
class RidazorAppearanceWindow;
class RidazorMenuSession;
class StudioIntro;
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
    ~RidazorStartup() override;

    // What the menu hands over to the game's scene; each can be taken once.
    /// Moves the playing track under `parent`; none when there is none to take.
    static TemporaryMusicBed* TakeMusic(SceneObject& parent);
    /// The stored value when the menu handed none over.
    static bool TakeDepthPreference();
    static bool SavedDepthPreference();
    static void ResetSession();

    StartupPhase Phase() const;
    TemporaryMusicBed* Music() const { return music.Get(); }
    bool HasVideoResources() const;
    void SkipIntro() { ShowMenu(); }
    /// Also Continue. Refused while a window is open, and in the menu's first moments.
    void Play();
    /// Stores one of the SettingsSwitches. Only the music's takes effect here; the game reads the others.
    void SetPreference(int index, bool value);

    float AmbientTime() const;
    void OpenSettings();
    void CloseSettings();
    bool SettingsOpen() const;
    void OpenAppearance();
    void CloseAppearance();
    bool AppearanceOpen() const;
    /// Only once the component has started.
    RidazorAppearanceWindow& AppearanceWindow() const;

    void OnStart() override;
    void OnFrame() override;
    void OnAppPause(bool paused) override;
    void OnDestroy() override;

private:
    SceneObject& BuildStage();
    void BuildMenu(SceneObject& canvas);
    void BuildIntro(SceneObject& canvas);
    void ConfigureAndroidSurface(std::span<Camera* const> cameras) const;
    void UpdateSafeArea();
    void ApplySafeArea();

    void ShowMenu();
    void StartMusic();
    void NewPile();
    void LeaveMenu();
    Sequence EnterGame();
    Sequence ContinueGame();
    Sequence FadeOut(float seconds);

    std::function<void()> queueFirstPlayTour;
    StartupPhase phase = StartupPhase::PreparingIntro; // never Intro: the intro itself knows when it is prepared
    std::unique_ptr<MainMenu> menu;
    std::unique_ptr<StudioIntro> intro;          // only on a fresh start
    Handle<RidazorMenuSession> returningSession; // only over a paused game
    Handle<TemporaryMusicBed> music;
    Handle<Camera> startupCamera;
    Subscription beginRendering;
    Rect lastSafeArea;
    Vec2 lastSize;
    bool suspended = false;
    bool depthEnabled = true;
};

} // namespace ostravel
