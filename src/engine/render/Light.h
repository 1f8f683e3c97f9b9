#pragma once

#include "engine/core/Color.h"
#include "engine/scene/SceneObject.h"

#include <set>

namespace ostravel {

struct LightSettings {
    Color color = Color::White;
    float intensity = 1;
    bool softShadows = false; // otherwise it casts none
    float shadowStrength = 1;
    float shadowBias = 0.05f;      // world units towards the light
    float shadowNormalBias = 0.4f; // shadow map texels along the normal
    std::uint32_t layerMask = ~0U;
};

/// A directional light that shines along its object's forward axis.
class Light final : public Component {
public:
    explicit Light(LightSettings settings = {}) : settings(settings) {}

    /// The live lights, oldest first.
    static const std::set<Handle<Light>>& Live();

    LightSettings& Settings() { return settings; }
    const LightSettings& Settings() const { return settings; }

    void OnEnable() override;
    void OnDisable() override;

private:
    LightSettings settings;
};

} // namespace ostravel
