#pragma once

#include "engine/render/ShaderValues.h"

#include <string>

namespace ostravel {

/// A shader with its values.
class Material : public ShaderValues {
public:
    static constexpr int LastOpaqueQueue = 2500;

    /// Starts with the shader's default values and queue. Throws without a shader.
    static MaterialRef Create(ShaderRef shader, std::string name = {});
    /// The packaged material, or none. Cached, so copy it before changing it.
    static MaterialRef Load(std::string_view path);
    /// A packaged shader with its default values. Cached like the above. Throws when the shader is missing.
    static MaterialRef Plain(std::string_view shaderPath);
    Material(ShaderRef shader, std::string name);

    MaterialRef Copy() const { return std::make_shared<Material>(*this); }
    void CopyValuesFrom(const Material& other) { SetAll(other); }

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    const ShaderRef& GetShader() const { return shader; }
    int RenderQueue() const { return renderQueue; }
    void SetRenderQueue(int queue) { renderQueue = queue; }

private:
    ShaderRef shader;
    std::string name;
    int renderQueue = 0;
};

} // namespace ostravel
