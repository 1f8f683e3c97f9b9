/*
 * Creates materials, either directly or as cached ones made from a shader path alone. Each way
 * ends in the constructor, which takes the queue and the starting values from the shader.
 */
#include "engine/render/Material.h"

#include "engine/core/InvalidOperation.h"
#include "engine/render/Shader.h"
#include "engine/storage/Resources.h"

namespace ostravel {

MaterialRef Material::Create(ShaderRef shader, std::string name) {
    return std::make_shared<Material>(std::move(shader), std::move(name));
}

MaterialRef Material::Plain(std::string_view shaderPath) {
    MaterialRef plain = Resources::Cached<Material>(shaderPath, [&] { return Create(Shader::Load(shaderPath)); });
    if (!plain) throw InvalidOperation("Missing shader: " + std::string(shaderPath));
    return plain;
}

Material::Material(ShaderRef shader, std::string name) : shader(std::move(shader)), name(std::move(name)) {
    // The parameters hide the members and have been moved from, hence this-> throughout.
    if (!this->shader) throw InvalidOperation("A material needs a shader");
    if (this->name.empty()) this->name = this->shader->Name();
    renderQueue = this->shader->Source().queue;
    SetAll(this->shader->Source().defaults);
}

} // namespace ostravel
