#include "engine/render/Material.h"

#include "engine/core/InvalidOperation.h"
#include "engine/render/Shader.h"

namespace ostravel {

MaterialRef Material::Create(ShaderRef shader, std::string name) {
    return std::make_shared<Material>(std::move(shader), std::move(name));
}

Material::Material(ShaderRef shader, std::string name) : shader(std::move(shader)), name(std::move(name)) {
    if (!this->shader) throw InvalidOperation("A material needs a shader");
    if (this->name.empty()) this->name = this->shader->Name();
    renderQueue = this->shader->Source().queue;
    SetAll(this->shader->Source().defaults);
}

} // namespace ostravel
