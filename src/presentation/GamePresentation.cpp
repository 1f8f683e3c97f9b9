#include "presentation/GamePresentation.h"

namespace ostravel {

GamePresentation::GamePresentation(LuggagePhysicsPilot& game) : pilot(game) {
    // The scene owns this component, so the pilot only borrows its families.
    const std::shared_ptr<void> noOwner;
    PilotPresentation hooks;
    feel.FillIn(hooks, noOwner);
    hooks.hud = {noOwner, &hud};
    hooks.settings = {noOwner, &settings};
    hooks.tour = {noOwner, &tour};
    hooks.appearance = {noOwner, &appearance};
    hooks.adverts = {noOwner, &adverts};
    hooks.service = {noOwner, &service};
    hooks.victory = {noOwner, &victory};
    hooks.statistics = {noOwner, &statistics};
    pilot.SetPresentation(std::move(hooks));
}

} // namespace ostravel
