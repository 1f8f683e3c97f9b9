#pragma once

#include "engine/core/Color.h"
#include "engine/scene/SceneObject.h"

namespace ostravel {

struct LightSettings {
    Color color = Color::White;
    float intensity = 1;
    bool softShadows = false; // otherwise it casts none
    float shadowStrength = 1;
    float shadowBias = 0.05f;
    float shadowNormalBias = 0.4f;
    std::uint32_t layerMask = ~0U;
};

/// A directional light that shines along its object's forward axis.
class Light final : public Component {
public:
    explicit Light(LightSettings settings = {});

    LightSettings& Settings();
    const LightSettings& Settings() const;
};

} // namespace ostravel
