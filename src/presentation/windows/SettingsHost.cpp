/*
 * Builds the header's windows, and runs the settings window among them. The window reads and
 * changes the switches through callbacks, and each change comes back as a refresh through the
 * Changed event. Presses go to the window while it is open, or while a flag says that the current
 * press began or was claimed here.
 */
#include "presentation/windows/SettingsHost.h"

#include "foundation/ui/PresentationUI.h"
#include "foundation/ui/SettingsGearGraphic.h"
#include "menus/startup/RidazorStartup.h"
#include "pilot/PointerRouter.h"
#include "presentation/hud/HeaderBar.h"
#include "presentation/hud/HudMaterials.h"
#include "presentation/hud/Overlay.h"
#include "presentation/windows/AppearanceHost.h"
#include "presentation/windows/GameSwitches.h"
#include "presentation/windows/MenuHost.h"
#include "presentation/windows/TourHost.h"

namespace ostravel {
namespace {

constexpr int Slot = HeaderBar::SettingsSlot;

} // namespace

void SettingsHost::DirectBuildSettings(SceneObject& canvas) {
    // Before the window is built, so that it finds the loaded values when it asks for them. The
    // subscription comes last, when there is a window to refresh.
    with.switches.Load(RidazorStartup::TakeDepthPreference());
    SettingsBuild(canvas);
    switchesChanged = with.switches.Changed.Subscribe([this] { SettingsRefresh(); });
}

void SettingsHost::SettingsBuild(SceneObject& hudCanvas) {
    settingsHeader = with.header.AddButton(hudCanvas, Slot, "Settings header", "Gear frame");
    PresentationUI::Draw<SettingsGearGraphic>(*settingsHeader, "Settings gear", {0, 0}, {1, 1}, HeaderBar::SymbolColor);
    SceneObject& settingsRoot = SettingsOverlay.CreateCanvas(stage.Root(), stage.PilotCamera());
    terminal.emplace(settingsRoot, WindowActions(), false);

    UiRect& tourHelp = with.tour.TourBuild(hudCanvas);
    with.appearance.AppearanceBuild(hudCanvas);
    with.materials.PresentationBringForward(settingsRoot);
    with.materials.PresentationBringForward(hudCanvas);
    // Needs the buttons that the tour and the appearance window have just built.
    with.appearance.AppearanceHeaderBringForward(*settingsHeader, tourHelp);
}

TerminalWindow::Host SettingsHost::WindowActions() {
    // The callbacks capture this host, so it has to stay in place for as long as the window lives.
    return {.getValue = [this](int index) { return with.switches.SettingsValue(index); },
            .setValue = [this](int index, bool value) { with.switches.SettingsApply(index, value); },
            .onClose = [this] { hold.taps.Forget(); },
            .onContinue = [] {},
            .onNewHeap = [this] { with.menu.ResetPile(); },
            .onMenu = [this] { with.menu.EnterMainMenu(); }};
}

void SettingsHost::SettingsTick() {
    if (!terminal) return;
    // Set anew on each tick, so the gear follows the header when its layout changes.
    settingsHeader->SetAnchors(SettingsGear());
    terminal->Tick();
}

Rect SettingsHost::SettingsGear() const {
    return with.header.HeaderArea(Slot);
}

void SettingsHost::SettingsRefresh() {
    // Also runs in the middle of the window's own setValue call, because SettingsApply raises
    // Changed before it returns.
    if (terminal) terminal->Refresh();
}

void SettingsHost::CloseSettings() {
    if (terminal) terminal->Close();
}

bool SettingsHost::SettingsPointerDown(Vec2 point) {
    settingsPointer = false;
    // Swallowed but not claimed: under the main menu a press neither opens the settings nor
    // reaches the window.
    if (InMainMenu()) return true;
    if (!SettingsOpen() && !with.header.Hits(Slot, point)) return false;

    // Only the press that opens the window has to drop a held bag.
    if (!SettingsOpen() && hold.HeldBag) with.pointer.CancelPointer();
    hold.taps.Forget();
    ClaimPress();
    // The claim above stands whatever the window answers, so the moves and the release still come
    // here.
    if (SettingsOpen()) return terminal->PointerDown(point, stage.ScreenSize());
    terminal->Show(TerminalWindow::Page::Settings);
    return true;
}

bool SettingsHost::SettingsPointerMove(Vec2 point) {
    if (!OwnsPress()) return false;
    terminal->PointerMove(point, stage.ScreenSize());
    return true;
}

bool SettingsHost::SettingsPointerUp(Vec2 point) {
    if (!OwnsPress()) return false;
    // The press on the gear that opened the window ends here too, so the window can get a release
    // without a press before it.
    terminal->PointerUp(point, stage.ScreenSize());
    // After the window has had the release, since this ends the claim.
    GiveUpPress();
    return true;
}

void SettingsHost::SettingsCancelPointer() {
    // Done whoever owns the press, and even before the build, hence the check below.
    GiveUpPress();
    if (terminal) terminal->CancelVolumePointer();
}

bool SettingsHost::InMainMenu() const {
    return with.menu.InMainMenu();
}

Vec2 SettingsHost::SettingsScreenPoint() const {
    return with.header.ScreenPoint(Slot);
}

} // namespace ostravel
