/*
 * Chooses one DevelopmentPlay from the flags of the pilot's mode and hands it the pilot's own
 * parts to work with.
 */
#include "pilot/modes/DevelopmentModes.h"

#include "pilot/LuggagePhysicsPilot.h"
#include "pilot/modes/BasicPlay.h"
#include "pilot/modes/FeelDragPlay.h"
#include "pilot/modes/LikenessPlay.h"

namespace ostravel {

std::unique_ptr<DevelopmentPlay> CreateDevelopmentPlay(LuggagePhysicsPilot& pilot) {
    const PlayMode& mode = pilot.Mode();
    if (mode.DirectTouch()) return std::make_unique<DevelopmentPlay>();

    // Needs holds references, so the pilot's parts have to outlive the play built here.
    const DevelopmentHand::Needs needs{pilot.Pointer(), pilot.Cycle(),  pilot.Picker(),   pilot.Available(),
                                       pilot.Settle(),  pilot.Frozen(), pilot.Rewinder(), pilot.Targets()};
    // gameFeel is tested first, so a mode with both flags gets FeelDragPlay, and one with neither
    // ends at BasicPlay.
    if (mode.gameFeel)
        return std::make_unique<FeelDragPlay>(pilot.Context(), needs, pilot.Mover(), pilot.Detour(), pilot.History(),
                                              pilot.Deliveries());
    if (mode.likeness) return std::make_unique<LikenessPlay>(pilot.Context(), needs);
    return std::make_unique<BasicPlay>(pilot.Context(), needs);
}

} // namespace ostravel
