/*
 * Loads packaged shaders through the resource cache, by path or by declared name; the standard
 * ones are fixed paths.
 */
#include "engine/render/Shader.h"

#include "engine/render/ShaderParser.h"
#include "engine/storage/Resources.h"

namespace ostravel {

ShaderRef Shader::Load(std::string_view path) {
    return Resources::Cached<Shader>(path, [&]() -> ShaderRef {
        const auto file = Resources::Locate(path, {".glsl"});
        return file ? std::make_shared<Shader>(ShaderParser::Parse(*file)) : nullptr;
    });
}

ShaderRef Shader::Find(std::string_view name) {
    // The name is known only after parsing, so each listed shader is loaded until one matches. Of
    // two with the same name, the first listed wins.
    for (const std::string& path : Resources::ListAll(".glsl"))
        if (ShaderRef shader = Load(path); shader && shader->Name() == name) return shader;
    return nullptr;
}

ShaderRef Shader::DefaultSprite() {
    return Load("Shaders/Sprite");
}

ShaderRef Shader::DefaultCanvas() {
    return Load("Shaders/Canvas");
}

ShaderRef Shader::StandardLit() {
    return Load("Shaders/Lit");
}

} // namespace ostravel
