#pragma once

#include "engine/render/RenderState.h"
#include "engine/render/ShaderValues.h"

#include <string>
#include <vector>

namespace ostravel {

/// What a shader file says. Its format is described in assets/Shaders/Prelude.inc.
struct ShaderSource {
    static constexpr int MaxInstancedProperties = 6;

    enum class Type { Float, Vector, Color, Texture };

    struct Property {
        PropertyId id;
        Type type;
    };

    std::string name;
    int queue = 2000;
    bool anyOrder = false; // its items may be drawn without regard to their depth
    RenderState state;
    std::vector<Property> shared; // the same throughout one draw call
    std::vector<Property> instanced;
    std::optional<PropertyId> effect; // a shared float; while it is 0, a program without that effect draws
    ShaderValues defaults;
    std::string common;
    std::string vertex;
    std::string fragment;
};

} // namespace ostravel
