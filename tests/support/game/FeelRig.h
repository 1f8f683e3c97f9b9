#pragma once

#include "pilot/modes/DevelopmentModes.h"
#include "presentation/GameFeel.h"
#include "support/game/GameDriver.h"

namespace ostravel {

/// A pilot with game feel and guidance, but no HUD and no window over its heap.
class FeelRig {
public:
    static inline const PlayMode Shipped{.gameFeel = true, .fillSeedBase = 1};
    static inline const PlayMode FeelDrag{.gameFeel = true, .directTouch = false};

    void LaunchIn(GameDriver& game, const PlayMode& mode) {
        game.LaunchBare(mode, [this](LuggagePhysicsPilot& pilot) {
            const auto made = std::make_shared<GameFeel>(pilot, switches);
            PilotPresentation hooks;
            made->FillIn(hooks, made);
            pilot.SetPresentation(hooks);
            pilot.SetDevelopmentPlay(CreateDevelopmentPlay(pilot));
            feel = made.get();
        });
    }

    /// While that pilot exists.
    GameFeel* operator->() const { return feel; }

    PlaySwitches switches;

private:
    GameFeel* feel = nullptr;
};

} // namespace ostravel
