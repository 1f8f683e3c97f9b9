#include "engine/render/gl/OcclusionMap.h"

namespace ostravel {
namespace {

constexpr int Rows = 200;      // coarse, so that filtering blends the shader's few looks at it
constexpr float Reach = 0.58f; // world units
constexpr float Strength = 0.82f;

} // namespace

void OcclusionMap::Prepare(Painter& painter, std::span<const DrawItem> casters, const Camera& camera,
                           ViewUniforms& view) {
    const Vec2i size(std::max(1, RoundToInt(Rows * camera.Aspect())), Rows);
    depths.Prepare(painter, casters, view.worldToClip, size, TextureUnit::OcclusionMap);
    view.occlusionReach =
        Reach / Vec3(2.0f * camera.HalfSize(), camera.Settings().farClip - camera.Settings().nearClip);
    view.occlusionStrength = Strength;
}

} // namespace ostravel
