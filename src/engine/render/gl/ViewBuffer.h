#pragma once

#include "engine/render/Light.h"
#include "engine/render/gl/GlName.h"
#include "engine/render/gl/ViewUniforms.h"

#include <optional>

namespace ostravel {

/// Holds the view's uniforms on the device, with the lights of the layer that is being drawn.
class ViewBuffer {
public:
    /// The one light that casts shadows, or none.
    static const Light* ShadowLight();

    /// Its lights are filled in here.
    void Set(const ViewUniforms& value);
    void UseLayer(int layer);

private:
    using Lights = std::array<const Light*, ViewUniforms::LightCount>;

    static Lights LightsOn(int layer);

    GlBuffer buffer;
    ViewUniforms view;
    std::optional<Lights> uploaded;
};

} // namespace ostravel
