/*
 * Carries the appearance window from its build through opening, ticking and closing, and sorts
 * presses between it and the game. The pause object exists from opening to closing, and its reset
 * ends the pause. A flag claims the current press, so that a press which opens or closes the
 * window does not go on to act elsewhere.
 */
#include "presentation/windows/AppearanceHost.h"

#include "engine/input/Input.h"
#include "foundation/ui/PresentationUI.h"
#include "menus/appearance/RidazorAppearanceGlyph.h"
#include "presentation/hud/HeaderBar.h"
#include "presentation/hud/HudMaterials.h"
#include "presentation/hud/Overlay.h"

namespace ostravel {
namespace {

constexpr int Slot = HeaderBar::AppearanceSlot;

} // namespace

void AppearanceHost::AppearanceBuild(SceneObject& hudCanvas) {
    appearanceHeader = header.AddButton(hudCanvas, Slot, "Appearance — background and weather", "Appearance frame");
    PresentationUI::Draw<RidazorAppearanceGlyph>(*appearanceHeader, "Cloud and moon", {0.13f, 0.13f}, {0.87f, 0.87f},
                                                 HeaderBar::SymbolColor);
    SceneObject& canvas = AppearanceOverlay.CreateCanvas(stage.Root(), stage.PilotCamera());
    appearance.emplace(
        canvas, [this] { CloseAppearance(); }, false);
    materials.DrawLikeCounter(canvas);
}

void AppearanceHost::AppearanceHeaderBringForward(UiRect& settingsHeader, UiRect& tourHelp) {
    // AppearanceBuild must have run, since its own button goes between the two given ones.
    for (const UiRect* button : {&settingsHeader, appearanceHeader.Get(), &tourHelp})
        materials.DrawLikeCounter(button->Object());
}

void AppearanceHost::AppearanceTick() {
    if (!appearance) return;
    appearanceHeader->SetAnchors(header.HeaderArea(Slot));
    appearance->SetSafeArea(header.TourSafeArea());
    if (!appearance->Visible()) return;
    if (Input::BackPressed()) CloseAppearance();
    appearance->Tick();
}

void AppearanceHost::OpenAppearance() {
    if (!appearance || !MayOpen() || AdGamePause::Active()) return;
    // Before the claim and the pause, so that the held bag and the settings are dealt with while
    // the game still runs.
    MakeWay();
    ClaimPress();
    appearancePause.emplace(false);
    appearance->SetSafeArea(header.TourSafeArea());
    appearance->Show();
}

void AppearanceHost::CloseAppearance() {
    // Ends the nested call from the window's close callback, once the window is hidden and the
    // pause is gone. Before the build both are missing too, so an early reset or dispose does
    // nothing.
    if (!AppearanceOpen() && !appearancePause) return;
    // First, since the window calls back here when it has closed.
    appearancePause.reset();
    appearance->Close();
    ClaimPress();
}

void AppearanceHost::AppearanceReset() {
    CloseAppearance();
    // After the close, which claims the press and would otherwise leave the flag set.
    appearancePointer = false;
}

bool AppearanceHost::AppearancePointerDown(Vec2 point) {
    if (AppearanceOpen()) {
        ClaimPress();
        appearance->PointerDown(point, stage.ScreenSize());
        return true;
    }
    // A claim can outlast its press, as when the back key closes the window. A new press starts
    // without it.
    appearancePointer = false;
    if (PressesButton(Slot, point)) OpenAppearance();
    // Opening can still be refused, and then the press is left to others.
    return AppearanceOpen();
}

bool AppearanceHost::AppearancePointerMove(Vec2 point) {
    // A claim is only made once the window has been built, so it can be used below without a
    // check.
    if (!OwnsPress()) return false;
    appearance->PointerMove(point, stage.ScreenSize());
    return true;
}

bool AppearanceHost::AppearancePointerUp(Vec2 point) {
    if (!OwnsPress()) return false;
    appearance->PointerUp(point, stage.ScreenSize());
    hold.taps.Forget();
    // Last, because a release that closes the window claims the press again on the way.
    appearancePointer = false;
    return true;
}

bool AppearanceHost::AppearanceCancelPointer() {
    if (!OwnsPress()) return false;
    appearance->CancelPointer();
    appearancePointer = true;
    hold.ForgetTouch();
    return true;
}

Vec2 AppearanceHost::AppearanceScreenPoint() const {
    return header.ScreenPoint(Slot);
}

void AppearanceHost::ClaimPress() {
    hold.taps.Forget();
    appearancePointer = true;
}

} // namespace ostravel
