/*
 * Builds the overlay on a host object and lends it its three actions, so that another heap, the
 * stamp's sound and the main menu are reached through this host.
 */
#include "presentation/victory/VictoryHost.h"

#include "pilot/FinishSounds.h"
#include "pilot/heap/BagMaterials.h"
#include "pilot/heap/HeapCycle.h"
#include "presentation/windows/MenuHost.h"

namespace ostravel {

void VictoryHost::BuildVictory(SceneObject& host) {
    victory = host.Add<VictoryBaggageTag>();
    victory->Initialize(stage.PilotCamera(),
                        {.next = [this] { with.cycle.ResetPile(); },
                         .stamp = [this](bool second) { with.sounds.Stamp(second); },
                         .menu = [this] { with.menu.EnterMainMenu(); }},
                        std::bind_front(&BagMaterials::GetMaterial, &with.materials));
}

void VictoryHost::HideVictory() {
    // Can be asked for before the build, when there is nothing to hide.
    if (victory) victory->Hide();
}

} // namespace ostravel
