#pragma once

#include "engine/core/Handle.h"
#include "hall/RidazorAtmosphereBackdrop.h"

namespace ostravel {

/// Brings the hall's backdrop to life with the chosen theme and weather.
class GameplayRidazorAmbient final : public Component {
public:
    void Initialize(SpriteRenderer& backdrop);
    float AmbientTime() const { return atmosphere ? atmosphere->PresentationTime() : 0; }

private:
    Handle<RidazorAtmosphereBackdrop> atmosphere;
};

} // namespace ostravel
