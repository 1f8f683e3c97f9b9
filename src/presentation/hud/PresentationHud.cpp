/*
 * Runs the parts of the HUD in a fixed order from build to disposal. Ticks do nothing until the
 * sign is built.
 */
#include "presentation/hud/PresentationHud.h"

#include "engine/input/Input.h"

namespace ostravel {

void PresentationHud::BuildPresentationHud(SceneObject& canvas) {
    with.counter.Build(canvas);
    with.sign.Build();
    with.offer.Build();
}

void PresentationHud::PresentationTick() {
    if (!with.sign.IsBuilt()) return;
    with.counter.Tick();
    if (presentation.settings->SettingsOpen() && Input::BackPressed()) presentation.settings->CloseSettings();
    with.offer.Tick();
    with.sign.Tick();
}

void PresentationHud::PresentationReset() {
    with.offer.CloseRepairOffer();
    with.counter.Reset();
    with.repair.Reset();
}

void PresentationHud::PresentationDispose() {
    // Closing first also ends the pause that an open offer holds.
    with.offer.CloseRepairOffer();
    with.sign.Dispose();
    with.materials.Dispose();
}

} // namespace ostravel
