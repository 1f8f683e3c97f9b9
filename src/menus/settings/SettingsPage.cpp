/*
 * Shows the switches, the volume sliders and the language choice, and reads their values from the
 * host or from RidazorLocalization whenever it paints. Changes go the other way: a tap or a drag
 * writes the new value, and the page then paints what it reads back. `capturedVolume` links a
 * press on a slider to the drags that follow it. The remaining buttons either close the window and
 * call the host, or lead to another page.
 */
#include "menus/settings/SettingsPage.h"

#include "foundation/text/RidazorLocalization.h"
#include "foundation/ui/PresentationUI.h"
#include "foundation/ui/TerminalButtonFeedback.h"
#include "menus/SettingsSwitches.h"

namespace ostravel {

SettingsPage::SettingsPage(const Frame& frame, TerminalWindow& window, const TerminalWindow::Host& host)
    : TerminalPage(frame, "Settings page"), window(window), host(host),
      language(Root(), Hits(), [this](std::string_view code) { ChooseLanguage(code); }) {
    // Cut short at x 0.535, because the language switch stands at the same height from 0.565 on.
    AddHeading("menu.settings").GetRect().SetAnchors({0.13f, 0.804f}, {0.535f, 0.863f});
    BuildControls();
    // `onContinue` decides whether there is a game to return to; without it, a single button that
    // closes the window takes the place of the three game actions.
    if (host.onContinue)
        BuildGameActions();
    else
        AddPrimaryAction("menu.done", {0.13f, 0.334f, 0.74f, 0.065f}, frame.close);
    BuildPageLinks();
    BuildStudioLink();
}

void SettingsPage::BuildControls() {
    for (int i = 0; i < SettingsSwitches::Count; ++i) toggles.emplace_back(Root(), Hits(), i, [this, i] { Flip(i); });
    for (int i = 0; i < VolumeSlider::Count; ++i) {
        volumes.emplace_back(Root(), i);
        // Here the canvas delivers the pointer events, so the slider has to relay them to the
        // window. In any other window Press finds the slider by its area.
        if (Hits().IsInteractive()) volumes.back().RelayPointerTo(window, Root());
    }
    RefreshVolumes();
}

void SettingsPage::BuildGameActions() {
    constexpr GlyphLayout Glyph{{0.055f, 0.29f}, {0.18f, 0.71f}, {0.19f, 0.04f}, {0.97f, 0.96f}};
    AddPrimaryAction("menu.continue", {0.13f, 0.338f, 0.74f, 0.061f}, CloseThen(host.onContinue));
    AddGlyph(AddAction("menu.new_pile", {0.13f, 0.266f, 0.35f, 0.059f}, 35, CloseThen(host.onNewHeap)), "reset", Glyph);
    AddGlyph(AddAction("menu.back_to_menu", {0.52f, 0.266f, 0.35f, 0.059f}, 35, CloseThen(host.onMenu)), "home", Glyph);
}

void SettingsPage::BuildPageLinks() {
    using enum TerminalWindow::Page;
    constexpr GlyphLayout Glyph{{0.055f, 0.29f}, {0.12f, 0.71f}, {0.1f, 0.04f}, {0.97f, 0.96f}};
    AddGlyph(AddAction("menu.statistics", {0.13f, 0.192f, 0.35f, 0.059f}, 31, Showing(Statistics)), "chart", Glyph);
    AddAction("menu.data", {0.52f, 0.192f, 0.35f, 0.059f}, 34, Showing(Privacy));
}

void SettingsPage::BuildStudioLink() {
    constexpr Rect Area{0.13f, 0.114f, 0.74f, 0.063f};
    PresentationUI::Panel(Root(), "Studio divider", {Area.x, Area.YMax() + 0.015f},
                          {Area.XMax(), Area.YMax() + 0.0157f}, {0.47f, 0.63f, 0.67f, 0.2f}, false);
    RawImage& logo = PresentationUI::Icon(Root(), std::string(MakerName), Area.Min(), Area.Max());
    logo.Object().Add<TerminalButtonFeedback>();
    Hits().Add(logo, Area, Showing(TerminalWindow::Page::Author));
}

/// The host's callback always finds the window hidden.
SettingsPage::Action SettingsPage::CloseThen(const Action& action) {
    // `action` is copied into the lambda, which outlives the argument. It may be empty, and then
    // the button just closes the window.
    return [this, action] {
        window.Close();
        if (action) action();
    };
}

SettingsPage::Action SettingsPage::Showing(TerminalWindow::Page page) {
    return [this, page] { window.Show(page); };
}

void SettingsPage::Refresh() {
    for (int i = 0; i < SettingsSwitches::Count; ++i) toggles[i].Refresh(host.getValue(i));
    RefreshVolumes();
    // Once the thumb has been placed, this only repaints it, so the slide to a newly chosen
    // language is left to Tick.
    language.Refresh();
}

// Polls the host, so a value changed elsewhere shows up here without a call to Refresh.
void SettingsPage::Tick() {
    for (int i = 0; i < SettingsSwitches::Count; ++i) toggles[i].Tick(host.getValue(i));
    RefreshVolumes();
    language.Tick();
}

// Sliders are tried before the tap targets, as a press on one may begin a drag. The press itself
// already sets the volume from the point's x.
void SettingsPage::Press(Vec2 point) {
    for (int i = 0; i < VolumeSlider::Count; ++i) {
        if (!VolumeSlider::Area(i).Contains(point)) continue;
        capturedVolume = i;
        DragVolume(point.x);
        return;
    }
    TerminalPage::Press(point);
}

void SettingsPage::DragVolume(float x) {
    // A drag that began outside the sliders has captured none and is ignored.
    if (!capturedVolume) return;
    volumes[*capturedVolume].SetFrom(x);
    RefreshVolumes();
}

void SettingsPage::ChooseLanguage(std::string_view code) {
    ReleaseVolume();
    // Must come before the window's refresh, or its texts would be read in the former language.
    RidazorLocalization::SetPreference(code);
    window.Refresh();
}

void SettingsPage::Flip(int index) {
    // Any value but zero counts as on and flips to off; zero flips to on.
    host.setValue(index, !host.getValue(index));
    window.Refresh();
}

void SettingsPage::RefreshVolumes() {
    // Slider i shows the same host value as switch i, so flipping that switch moves the slider
    // too.
    for (int i = 0; i < VolumeSlider::Count; ++i) volumes[i].Paint(host.getValue(i));
}

} // namespace ostravel
