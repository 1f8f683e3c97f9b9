/*
 * Holds the rules by which the header's windows keep out of each other's way. A press is tested
 * first, then the opening itself, and MakeWay comes after both.
 */
#include "presentation/windows/WindowHost.h"

#include "pilot/PointerRouter.h"
#include "presentation/adverts/RepairAdverts.h"
#include "presentation/hud/HeaderBar.h"

namespace ostravel {

bool WindowHost::MayOpen() const {
    // Open settings do not count, since MakeWay closes them.
    return !IsAnyOpen() && !presentation.settings->InMainMenu() && !adverts.IsShowing();
}

void WindowHost::MakeWay() {
    // A bag with its feel queued is left alone.
    if (hold.HeldBag && !hold.feelQueued) pointer.CancelPointer();
    presentation.settings->CloseSettings();
}

bool WindowHost::PressesButton(int slot, Vec2 point) const {
    // Stricter than MayOpen: open settings or a pause also keep the button from being pressed.
    return !IsAnyOpen() && !presentation.settings->SettingsOpen() && !AdGamePause::Active() && header.Hits(slot, point);
}

bool WindowHost::IsAnyOpen() const {
    return presentation.tour->TourOpen() || presentation.appearance->AppearanceOpen() ||
           presentation.hud->RepairOfferOpen();
}

} // namespace ostravel
