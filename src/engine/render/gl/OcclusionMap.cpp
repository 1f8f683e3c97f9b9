#include "engine/render/gl/OcclusionMap.h"

#include "engine/render/gl/TextureUnit.h"

namespace ostravel {
namespace {

constexpr int Rows = 200;
constexpr float Strength = 0.86f;
constexpr GLenum Storage = GL_RGB10_A2; // the finest that every device can both draw into and filter

void Blur(Painter& painter, const Surface& from, const Surface& to, Vec2 direction, float depthRange) {
    static ShaderValues values;
    values.Set("_Step", Vec4(direction / Vec2(from.Size()), 0, 0));
    values.Set("_DepthRange", depthRange);
    to.Bind();
    painter.Cover("Shaders/Passes/OcclusionBlur", from.Picture(), values);
}

} // namespace

void OcclusionMap::Prepare(Painter& painter, std::span<const DrawItem> casters, const Camera& camera,
                           ViewUniforms& view) {
    const Bounds bounds = CasterPicture::BoundsAlong(camera.Object().Rotation(), casters);
    view.occlusionNear = std::floor(bounds.Min().z - Dot(view.eye, view.forward));
    view.occlusionRange = std::ceil(bounds.Size().z) + 1;
    view.occlusionStrength = Strength;

    const Vec2i size(std::max(1, RoundToInt(Rows * camera.Aspect())), Rows);
    const Surface& result = Surface::Ensure(blurred, {size, Storage, GL_NONE});
    if (picture.Update(casters, view)) {
        Surface::Ensure(sharp, {size, Storage, GL_DEPTH_COMPONENT16}).Clear({});
        picture.Draw(painter, "Shaders/Passes/OcclusionDepth");
        Blur(painter, *sharp, Surface::Ensure(halfBlurred, {size, Storage, GL_NONE}), {1, 0}, view.occlusionRange);
        Blur(painter, *halfBlurred, result, {0, 1}, view.occlusionRange);
    }
    BindTexture(TextureUnit::OcclusionMap, result.Picture());
}

} // namespace ostravel
