/*
 * Runs the pilot's life cycle: it builds the scene, brings the first heap, steps each frame and
 * tears everything down. OnFrame ticks the surrounding presentation first and then takes one of
 * three paths: paused, game feel or development. Losing focus or pausing the app goes through
 * Interrupt, which drops the pointer and the armed throws.
 */
#include "pilot/LuggagePhysicsPilot.h"

#include "engine/host/Application.h"
#include "engine/input/Input.h"
#include "foundation/AdGamePause.h"

namespace ostravel {

LuggagePhysicsPilot::LuggagePhysicsPilot(PlayMode playMode) : mode(std::move(playMode)) {
    // Game feel builds on the likeness rules, so code that tests likeness, such as the choice of
    // hint, covers both modes.
    if (mode.gameFeel) mode.likeness = true;
}

void LuggagePhysicsPilot::OnStart() {
    runner.StartPlayCoroutine(InitializePilot());
}

Sequence LuggagePhysicsPilot::InitializePilot() {
    // Set before the build, and left set if it fails, so that StepDevelopment doesn't take a press
    // in the reset zone for a request to replace the heap.
    heap.IsBusy = true;
    if (!TryBuildScene()) co_return;
    const std::string_view hint = mode.likeness ? "game.hint.free_or_edge" : "game.hint.select_top";
    co_await cycle.BringHeap(hint);
}

// An exception in one step skips the rest and is handed to the runner. The false result then ends
// InitializePilot before it asks for a heap.
bool LuggagePhysicsPilot::TryBuildScene() try {
    lighting.ConfigureRendering();
    stage.BuildCamera(Object());
    stage.BuildRidazor(heap);
    lighting.BuildLighting(Object());
    stage.BuildContacts(heap);
    hud.BuildHud(stage);
    return true;
} catch (const std::exception& error) {
    runner.Fail(error);
    return false;
}

void LuggagePhysicsPilot::OnFrame() {
    presentation.adverts->AdsTick();
    presentation.hud->PresentationTick();
    presentation.settings->SettingsTick();
    // Adverts, HUD and settings tick in the main menu too; everything below waits for play.
    if (presentation.settings->InMainMenu()) return;
    presentation.tour->TourTick();
    presentation.appearance->AppearanceTick();

    if (AdGamePause::Active())
        StepPaused();
    else if (mode.gameFeel)
        StepGameFeel();
    else
        StepDevelopment();
}

void LuggagePhysicsPilot::StepPaused() {
    const bool windowOpen = presentation.hud->RepairOfferOpen() || presentation.tour->TourOpen() ||
                            presentation.appearance->AppearanceOpen();
    // Play stands still, but an open window still needs its presses, so the pointer is read for it
    // alone. Batch mode reads no pointer.
    if (windowOpen && !Application::IsBatchMode()) pointer.PollFeelPointer();
}

void LuggagePhysicsPilot::StepGameFeel() {
    if (!Application::IsBatchMode()) pointer.PollFeelPointer();
    // The hold follows the pointer just read, and FinishTick comes last to judge the heap after
    // the hold and a requested reset.
    pointer.UpdateFeelHold();
    cycle.ProcessFeelResetRequest();
    presentation.feel->FeelPresentationTick();
    finish.FinishTick();
}

void LuggagePhysicsPilot::StepDevelopment() {
    const bool attended = !Application::IsBatchMode();
    if (mode.likeness) development->UpdateLikenessCue();
    if (heap.IsReady) {
        if (attended) pointer.PollPlainPointer();
        return development->UpdateHold();
    }
    // A likeness heap that never came to rest can still be replaced.
    const PointerState& state = Input::Pointer();
    if (mode.likeness && attended && !heap.IsBusy && state.pressedThisFrame && pointer.InResetZone(state.position))
        ResetPile();
}

void LuggagePhysicsPilot::OnAppFocus(bool focused) {
    presentation.adverts->SetRepairAppFocused(focused);
    if (!focused) Interrupt();
}

void LuggagePhysicsPilot::OnAppPause(bool paused) {
    presentation.adverts->SetRepairAppPaused(paused);
    if (paused) Interrupt();
}

// Called when focus is lost or a pause begins, not when they end: the release of a finger may
// never be reported, so the touch is cancelled here.
void LuggagePhysicsPilot::Interrupt() {
    if (!mode.gameFeel) return;
    pointer.CancelPointer();
    flights.ThrowDisarmAll();
}

void LuggagePhysicsPilot::OnDisable() {
    presentation.appearance->AppearanceDispose();
}

void LuggagePhysicsPilot::OnDestroy() {
    // OnDisable makes this call as well, so AppearanceDispose has to bear being called twice.
    presentation.appearance->AppearanceDispose();
    presentation.tour->TourDispose();
    presentation.hud->PresentationDispose();
    presentation.adverts->AdsCancel();
    if (mode.gameFeel) {
        finish.FinishDispose();
        presentation.feel->FeelPresentationDispose();
    }
    lighting.Restore();
    // A plain DevelopmentPlay does nothing in its methods, so a late call still finds an object.
    // The presentation is emptied last, because the calls above go through it.
    development = std::make_unique<DevelopmentPlay>();
    presentation = {};
}

} // namespace ostravel
