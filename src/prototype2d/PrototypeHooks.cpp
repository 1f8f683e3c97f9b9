/*
 * Appends to the lists that the start-up code passes in: three cache resets for the reset stage
 * and the creation of the prototype for the stage after the first scene.
 */
#include "prototype2d/PrototypeHooks.h"

#include "engine/host/Engine.h"
#include "prototype2d/VelloranBootstrap.h"
#include "prototype2d/diagnostics/BodyAlphaProfile.h"
#include "prototype2d/layout/PressureTemplates.h"
#include "prototype2d/luggage/LuggageSpriteLibrary.h"

namespace ostravel {

void AddPrototypeHooks(StartupHooks& hooks) {
    hooks.reset.insert(hooks.reset.end(),
                       {LuggageSpriteLibrary::ResetCache, PressureTemplates::ResetCache, BodyAlphaProfile::ResetCache});
    hooks.afterFirstScene.emplace_back(VelloranBootstrap::CreatePrototype);
}

} // namespace ostravel
