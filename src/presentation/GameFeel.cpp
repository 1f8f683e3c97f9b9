/*
 * Builds the touch-feedback families in dependency order and exposes three of them to the pilot as
 * hooks.
 */
#include "presentation/GameFeel.h"

#include "pilot/LuggagePhysicsPilot.h"

namespace ostravel {

GameFeel::GameFeel(LuggagePhysicsPilot& pilot, const PlaySwitches& switches)
    : audio(pilot.Context(), switches, pilot.FinishAudio()), stall(pilot.Context()),
      contours(pilot.Context(), pilot.Air(), pilot.Grip(), pilot.Finish(), stall),
      hints(pilot.Context(), stall, contours), feel(pilot.Context(), pilot.Belts(), pilot.Targets(), audio, contours) {}

void GameFeel::FillIn(PilotPresentation& hooks, const std::shared_ptr<void>& owner) {
    // The aliasing constructor points at the member but shares the owner's count; an empty owner
    // gives a usable pointer that keeps nothing alive.
    hooks.feel = std::shared_ptr<FeelHooks>(owner, &feel);
    hooks.sound = std::shared_ptr<SoundHooks>(owner, &audio);
    hooks.guidance = std::shared_ptr<GuidanceHooks>(owner, &hints);
}

} // namespace ostravel
