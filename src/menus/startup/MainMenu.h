#pragma once

#include "menus/appearance/RidazorAppearanceWindow.h"
#include "menus/settings/TerminalWindow.h"
#include "menus/startup/MenuTitle.h"
#include "menus/startup/PlayButton.h"

#include <optional>

namespace ostravel {

/// The main menu's picture and controls, and the two windows that open over it. It is built hidden.
class MainMenu {
public:
    struct Host {
        std::function<void()> play;
        std::function<void()> newPile; // only over a paused game, where Play also reads Continue
        std::function<bool(int)> getSwitch;
        std::function<void(int, bool)> setSwitch;
    };

    MainMenu(SceneObject& canvas, const Host& host);
    MainMenu(const MainMenu&) = delete;
    MainMenu& operator=(const MainMenu&) = delete;

    void Show();
    /// For good: the player is on the way into the game.
    void StopTakingInput();
    void SetAlpha(float alpha) const { menuFade->SetAlpha(alpha); }
    /// It takes input, and no window covers it.
    bool CanLeave() const;
    /// Seconds since it was shown.
    float AmbientTime() const { return ambientTime; }

    void OpenSettings();
    void OpenAppearance();
    TerminalWindow& Settings() { return *terminal; }
    RidazorAppearanceWindow& Appearance() { return *appearance; }

    /// Of the bottom row, in fractions of the screen.
    void SetSafeArea(Rect area) const;
    /// Every frame, whatever else goes on.
    void TickWindows();
    /// While it is the thing on screen and the app is running.
    void Tick();

private:
    static SceneObject& BuildBackdrop(SceneObject& canvas);
    Button& AddHeaderButton(std::string name, std::function<void()> action);
    void BuildSettings(const Host& host);
    void BuildBottomRow(const Host& host);
    void BuildAppearance();

    bool TakesInput() const { return open && menuInputDelay <= 0; }
    void SetButtonsInteractable(bool interactable);
    void TickAppearance();
    void AnimatePresentation(float delta);

    Handle<SceneObject> menu;
    Handle<GroupOpacity> menuFade;
    Handle<UiRect> safeArea;
    MenuTitle title;
    PlayButton playButton;
    Handle<Button> gearButton, appearanceButton;
    std::optional<TerminalWindow> terminal;
    std::optional<RidazorAppearanceWindow> appearance;
    bool open = false;
    float menuInputDelay = 0; // seconds; keeps the tap that led here from also pressing a button
    float ambientTime = 0;
};

} // namespace ostravel
