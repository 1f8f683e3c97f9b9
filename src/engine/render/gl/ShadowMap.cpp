#include "engine/render/gl/ShadowMap.h"

#include "engine/render/OrthographicView.h"

namespace ostravel {
namespace {

constexpr float LeastSide = 22; // world units: the whole hall, so that shadows keep one softness throughout play
constexpr float SideStep = 8;
constexpr float Border = 1; // kept empty, since whatever lies beyond the map reads its edge

/// The least box around the casters, along the axes of the rotation.
Bounds BoundsAlong(Quat rotation, std::span<const DrawItem> casters) {
    const Mat4 turn = Compose({}, Inverse(rotation), Vec3(1));
    const auto boundsOf = [&](const DrawItem& item) {
        return item.mesh->LocalBounds().Transformed(turn * item.localToWorld);
    };
    Bounds bounds = boundsOf(casters.front());
    for (const DrawItem& caster : casters) bounds.Enclose(boundsOf(caster));
    return bounds;
}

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
    const Bounds covered = Covering(BoundsAlong(rotation, casters), size);
    view.worldToShadow = OrthographicView(rotation, covered);
    depths.Prepare(painter, casters, view.worldToShadow, Vec2i(size), TextureUnit::ShadowMap);

    view.shadowTexel = 1 / static_cast<float>(size);
    view.shadowStrength = light.Settings().shadowStrength;
    view.shadowBias = light.Settings().shadowBias;
    // The filter reads as far as a texel and a half aside, where a slanted surface would shade itself.
    constexpr float FilterReach = 1.5f;
    view.shadowNormalBias = (FilterReach + light.Settings().shadowNormalBias) * covered.Size().x * view.shadowTexel;
}

} // namespace ostravel
