#pragma once

#include "engine/render/Assets.h"

#include <string>

namespace ostravel {

/// A packaged GLSL program with the render state that its file declares.
class Shader {
public:
    /// The packaged shader, or none. Cached.
    static ShaderRef Load(std::string_view path);
    /// By the name that its file declares, or none.
    static ShaderRef Find(std::string_view name);

    static ShaderRef DefaultSprite();
    static ShaderRef DefaultCanvas();
    /// The standard lit shader, or none when it is not packaged.
    static ShaderRef StandardLit();

    const std::string& Name() const;
};

} // namespace ostravel
