#pragma once

#include "engine/core/Math.h"

#include <array>

namespace ostravel {

/// What all shaders know of the view, laid out as the block View in assets/Shaders/Prelude.inc.
struct ViewUniforms {
    static constexpr int LightCount = 3;

    Mat4 worldToClip{1};
    Mat4 worldToShadow{1};
    Vec3 forward = Forward;
    float time = 0;
    std::array<Vec4, LightCount> toLight;
    std::array<Vec4, LightCount> lightColor;
    Vec4 ambientSky;
    Vec4 ambientEquator;
    Vec4 ambientGround;
    float shadowStrength = 0;
    float shadowBias = 0;
    float shadowNormalBias = 0;
    float shadowTexel = 0;
    Vec3 occlusionReach{1};
    float occlusionStrength = 0;
    Vec2 targetSize;
    float reflectionLevels = 0;
    float reflectionIntensity = 0;
};

} // namespace ostravel
