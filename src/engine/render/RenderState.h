#pragma once

#include "engine/render/PropertyId.h"

#include <optional>

namespace ostravel {

/// How a shader's pixels meet those that are already drawn.
struct RenderState {
    enum class Blend { Off, Alpha, Additive };
    enum class Cull { Back, Front, Off };
    enum class Stencil {
        Off,
        Mark,   // sets the bits wherever it draws
        Outside // draws only where none of the bits is set
    };

    bool operator==(const RenderState&) const = default;

    Blend blend = Blend::Off;
    Cull cull = Cull::Back;
    bool testsDepth = true;
    bool writesDepth = true;
    bool writesColor = true;
    Stencil stencil = Stencil::Off;
    int stencilBits = 0;
    std::optional<PropertyId> stencilProperty; // gives the bits instead
};

} // namespace ostravel
