#pragma once

#include "engine/core/Tracked.h"
#include "engine/render/ShaderSource.h"

#include <string>

namespace ostravel {

/// A packaged GLSL program with the render state that its file declares.
class Shader : public Tracked {
public:
    /// The packaged shader, or none. Cached.
    static ShaderRef Load(std::string_view path);
    /// By the name that its file declares, or none.
    static ShaderRef Find(std::string_view name);

    static ShaderRef DefaultSprite();
    static ShaderRef DefaultCanvas();
    /// The standard lit shader, or none when it is not packaged.
    static ShaderRef StandardLit();
    explicit Shader(ShaderSource source) : source(std::move(source)) {}

    const std::string& Name() const { return source.name; }
    const ShaderSource& Source() const { return source; }

private:
    ShaderSource source;
};

} // namespace ostravel
