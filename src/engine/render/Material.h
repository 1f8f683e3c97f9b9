#pragma once

#include "engine/render/ShaderValues.h"

#include <string>

namespace ostravel {

/// A shader with its values. Render queues up to 2500 are opaque, those above transparent.
class Material : public ShaderValues {
public:
    /// Starts with the shader's default values and queue. Throws without a shader.
    static MaterialRef Create(ShaderRef shader, std::string name = {});
    /// The packaged material, or none. Cached, so copy it before changing it.
    static MaterialRef Load(std::string_view path);

    MaterialRef Copy() const;
    void CopyValuesFrom(const Material& other);

    const std::string& Name() const;
    void SetName(std::string name);
    const ShaderRef& GetShader() const;
    int RenderQueue() const;
    void SetRenderQueue(int queue);
};

} // namespace ostravel
