/*
 * Clears the screen for the main menu and opens it, then answers its requests for music,
 * preferences and a new heap through the game's own services.
 */
#include "presentation/windows/MenuHost.h"

#include "menus/startup/RidazorMenuSession.h"
#include "menus/startup/RidazorStartup.h"
#include "pilot/heap/HeapCycle.h"
#include "presentation/adverts/RepairAdverts.h"
#include "presentation/feel/TactileAudio.h"
#include "presentation/windows/GameSwitches.h"

namespace ostravel {

void MenuHost::EnterMainMenu() {
    if (!mode.DirectTouch() || InMainMenu() || with.adverts.IsShowing()) return;
    if (presentation.tour->TourOpen() || presentation.appearance->AppearanceOpen()) return;
    // These two give way to the menu, while the tour and the appearance window above make it
    // refuse.
    presentation.hud->CloseRepairOffer();
    presentation.settings->CloseSettings();
    // Before the touch is forgotten, while the pointer can still let go of the bag.
    if (hold.HeldBag) with.pointer.CancelPointer();
    hold.ForgetTouch();
    if (!menuSession) menuSession = stage.Root().Add<RidazorMenuSession>();
    menuSession->Open(*this);
}

bool MenuHost::InMainMenu() const {
    return menuSession && menuSession->Opened();
}

TemporaryMusicBed* MenuHost::BackgroundMusic() const {
    return with.audio.BackgroundMusic();
}

void MenuHost::ApplyMenuPreferences() {
    with.switches.Load(RidazorStartup::SavedDepthPreference());
}

void MenuHost::ResetPile() {
    with.cycle.ResetPile();
}

} // namespace ostravel
