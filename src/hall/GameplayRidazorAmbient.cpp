/*
 * Adds the atmosphere to its own object and passes it the backdrop's sprite.
 */
#include "hall/GameplayRidazorAmbient.h"

#include "engine/scene/SceneObject.h"

namespace ostravel {

void GameplayRidazorAmbient::Initialize(SpriteRenderer& backdrop) {
    atmosphere = Object().Add<RidazorAtmosphereBackdrop>();
    atmosphere->Initialize(backdrop);
}

} // namespace ostravel
