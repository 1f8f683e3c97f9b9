#pragma once

#include "menus/settings/LanguageSwitch.h"
#include "menus/settings/SettingsToggle.h"
#include "menus/settings/TerminalPage.h"
#include "menus/settings/TerminalWindow.h"
#include "menus/settings/VolumeSlider.h"

#include <optional>
#include <vector>

namespace ostravel {

/// The window's first page: the language, the switches, the volumes, and the ways on from here.
class SettingsPage final : public TerminalPage {
public:
    SettingsPage(const Frame& frame, TerminalWindow& window, const TerminalWindow::Host& host);

    void ForgetLanguagePosition() { language.ForgetPosition(); }
    void Refresh();
    void Tick();

    /// A press on a slider captures it.
    void Press(Vec2 point) override;
    /// Moves the captured slider, if any, to that fraction of the screen's width.
    void DragVolume(float x);
    void ReleaseVolume() { capturedVolume.reset(); }
    bool HoldsVolume() const { return capturedVolume.has_value(); }

private:
    void BuildControls();
    void BuildGameActions();
    void BuildPageLinks();
    void BuildStudioLink();
    Action CloseThen(const Action& action);
    Action Showing(TerminalWindow::Page page);
    void ChooseLanguage(std::string_view code);
    void Flip(int index);
    void RefreshVolumes();

    TerminalWindow& window;
    const TerminalWindow::Host& host;
    LanguageSwitch language;
    std::vector<SettingsToggle> toggles;
    std::vector<VolumeSlider> volumes;
    std::optional<int> capturedVolume;
};

} // namespace ostravel
