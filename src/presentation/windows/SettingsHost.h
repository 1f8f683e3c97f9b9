#pragma once

#include "engine/core/Subscription.h"
#include "menus/settings/TerminalWindow.h"
#include "pilot/PilotFamily.h"

#include <optional>

namespace ostravel {

class AppearanceHost;
class GameSwitches;
class HeaderBar;
class HudMaterials;
class MenuHost;
class PointerRouter;
class TourHost;
class UiRect;

/// The settings window over the game, and its gear in the header. The game runs on under it.
class SettingsHost final : PilotFamily, public SettingsHooks {
public:
    struct Needs {
        PointerRouter& pointer;
        const HeaderBar& header;
        HudMaterials& materials;
        GameSwitches& switches;
        MenuHost& menu;
        TourHost& tour;
        AppearanceHost& appearance;
    };

    SettingsHost(const PilotContext& context, const Needs& needs) : PilotFamily(context), with(needs) {}

    /// Also builds the tour and the appearance window, whose buttons stand beside the gear.
    void DirectBuildSettings(SceneObject& canvas) override;
    void SettingsTick() override;
    void CloseSettings() override;

    bool SettingsPointerDown(Vec2 point) override;
    bool SettingsPointerMove(Vec2 point) override;
    bool SettingsPointerUp(Vec2 point) override;
    void SettingsCancelPointer() override;
    /// Keeps the rest of this press from the hand.
    void ClaimPress() { settingsPointer = true; }
    void GiveUpPress() { settingsPointer = false; }

    bool SettingsOpen() const override { return terminal && terminal->Visible(); }
    bool InMainMenu() const override;
    Vec2 SettingsScreenPoint() const;
    TerminalWindow& SettingsWindow() { return terminal.value(); }

private:
    void SettingsBuild(SceneObject& hudCanvas);
    TerminalWindow::Host WindowActions();
    /// The gear's place in the header.
    Rect SettingsGear() const;
    void SettingsRefresh();
    bool OwnsPress() const { return SettingsOpen() || settingsPointer; }

    Needs with;
    std::optional<TerminalWindow> terminal;
    Handle<UiRect> settingsHeader;
    Subscription switchesChanged;
    bool settingsPointer = false;
};

} // namespace ostravel
