#include "engine/render/gl/ShadowMap.h"

#include "engine/render/OrthographicView.h"
#include "engine/render/gl/TextureUnit.h"

namespace ostravel {
namespace {

constexpr float LeastSide = 22; // world units: the whole hall, so that shadows keep one softness throughout play
constexpr float SideStep = 8;
constexpr float Border = 1; // kept empty, since whatever lies beyond the map reads its edge

/// Moves in whole texels, so that the edges of resting shadows do not crawl.
Bounds Covering(const Bounds& casters, int texels) {
    const float needed = 2 * (std::max(casters.extents.x, casters.extents.y) + Border);
    const float side = LeastSide + SideStep * std::max(0.0f, std::ceil((needed - LeastSide) / SideStep));
    const float texel = side / static_cast<float>(texels);
    return {glm::round(casters.center / texel) * texel, {side / 2, side / 2, casters.extents.z + Border}};
}

} // namespace

void ShadowMap::Prepare(Painter& painter, std::span<const DrawItem> casters, const Light& light, int size,
                        ViewUniforms& view) {
    const Quat rotation = light.Object().Rotation();
    const Bounds covered = Covering(CasterPicture::BoundsAlong(rotation, casters), size);
    const Surface& map = Surface::Ensure(surface, {Vec2i(size), GL_NONE, GL_DEPTH_COMPONENT16});
    view.worldToShadow = OrthographicView(rotation, covered);
    if (picture.Update(casters, {.worldToClip = view.worldToShadow, .targetSize = map.Size()})) {
        map.Clear({});
        picture.Draw(painter, "Shaders/Passes/ShadowCaster");
    }

    BindTexture(TextureUnit::ShadowMap, map.Picture());
    view.shadowTexel = 1 / static_cast<float>(size);
    view.shadowStrength = light.Settings().shadowStrength;
    view.shadowBias = light.Settings().shadowBias;
    // The filter reads as far as a texel and a half aside, where a slanted surface would shade itself.
    constexpr float FilterReach = 1.5f;
    view.shadowNormalBias = (FilterReach + light.Settings().shadowNormalBias) * covered.Size().x * view.shadowTexel;
}

} // namespace ostravel
