/*
 * Draws shapes in code from coverage functions and hangs them in the scene. A shape method gives
 * Baked a name and a function; the first request samples the function into the alpha of a white
 * texture, and later ones get the cached sprite. Colour and size come in only at placement, so one
 * sprite can serve objects of different tints and sizes. The platform's point tests call the
 * coverage functions directly and need no texture.
 */
#include "foundation/art/RuntimeShapeFactory.h"

#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "foundation/art/DeepPlatformCoverage.h"

#include <fmt/format.h>

#include <map>

namespace ostravel {
namespace {

using CoverageFunction = RuntimeShapeFactory::CoverageFunction;

constexpr int TextureSize = RuntimeShapeFactory::TextureSize;

// Keyed by name alone. Shapes that differ in function or texture size need different names, or the
// second would get the first one's picture.
std::map<std::string, SpriteRef> cache;

// Folds the square onto one quarter: both results run from 0 at the centre line to 0.5 at the
// edge, so the shapes built on it are symmetrical.
Vec2 FromCenter(float u, float v) {
    return glm::abs(Vec2(u, v) - 0.5f);
}

float RoundedRectangleCoverage(float u, float v, float radius) {
    radius = Clamp(radius, 0.02f, 0.49f);
    // Measured from the centre of the corner's arc. Where either part is not positive the point
    // lies in the straight-sided middle and is inside. With radius 0.2, the point (0.95, 0.95)
    // gives (0.15, 0.15), whose length of 0.212 puts it outside. The square's own edges are not
    // tested, so u and v must lie within 0 to 1.
    const Vec2 intoCorner = FromCenter(u, v) - (0.5f - radius);
    return intoCorner.x <= 0 || intoCorner.y <= 0 || Length(intoCorner) <= radius;
}

float BottomRoundedRectangleCoverage(float u, float v, float radius) {
    // Points of the upper half are judged as if on the centre line, which is inside at any radius,
    // so the top corners stay square.
    return RoundedRectangleCoverage(u, std::min(v, 0.5f), radius);
}

float CapsuleCoverage(float u, float v) {
    const Vec2 offset = FromCenter(u, v);
    // The distance to a level line reaching 0.22 to each side of the centre. With the radius of
    // 0.28 the capsule fills the full width but only 0.56 of the height.
    return Length(Vec2(std::max(offset.x - 0.22f, 0.0f), offset.y)) <= 0.28f;
}

float CircleCoverage(float u, float v) {
    return Length(FromCenter(u, v)) <= 0.49f;
}

float SoftCircleCoverage(float u, float v) {
    // Fades from 0.58 at the centre, through 0.29 halfway out, to 0 at the middle of each side; it
    // is nowhere opaque.
    return 1 - Lerp(0.42f, 1.0f, SmoothStep(2 * Length(FromCenter(u, v))));
}

float DiamondCoverage(float u, float v) {
    const Vec2 offset = FromCenter(u, v);
    return offset.x + offset.y <= 0.49f;
}

/// Four samples a pixel.
std::uint8_t PixelAlpha(const CoverageFunction& coverageFunction, Vec2 pixel, float side) {
    float sum = 0;
    for (const float dy : {0.25f, 0.75f})
        for (const float dx : {0.25f, 0.75f}) sum += coverageFunction((pixel.x + dx) / side, (pixel.y + dy) / side);
    // With a hard-edged shape, three samples inside out of four give 191. The clamp keeps a
    // coverage above 1 from overflowing the byte.
    return static_cast<std::uint8_t>(RoundToInt(Clamp01(sum / 4) * 255));
}

SpriteRef CreateSprite(const std::string& name, const CoverageFunction& coverageFunction, int textureSize) {
    constexpr int LeastSide = 8;
    const int side = std::max(LeastSide, textureSize);
    std::vector<Color32> pixels(side * side); // white
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) pixels[y * side + x].a = PixelAlpha(coverageFunction, Vec2(x, y), side);
    // Tying the pixels per unit to the side makes a sprite one unit across at any texture size.
    return Sprite::Create(name, Texture::Create(name, {side, side}, std::move(pixels)),
                          {.pixelsPerUnit = static_cast<float>(side)});
}

SpriteRef Baked(const std::string& name, const CoverageFunction& coverageFunction, int textureSize = TextureSize) {
    // The reference lets the new sprite land in the cache itself. An entry left empty is baked
    // again at the next request.
    SpriteRef& sprite = cache[name];
    if (!sprite) sprite = CreateSprite(name, coverageFunction, textureSize);
    return sprite;
}

} // namespace

SpriteRef RuntimeShapeFactory::RoundedRectangle(float radius) {
    // The name is rounded but the lambda keeps the exact radius, so among radii that share a name
    // the first one requested decides the shape: 0.231 and then 0.234 both give the sprite for
    // 0.231.
    return Baked(fmt::format("rounded_{:.2f}", radius),
                 [=](float u, float v) { return RoundedRectangleCoverage(u, v, radius); });
}

SpriteRef RuntimeShapeFactory::BottomRoundedRectangle(float radius) {
    return Baked(fmt::format("bottom_rounded_{:.2f}", radius),
                 [=](float u, float v) { return BottomRoundedRectangleCoverage(u, v, radius); });
}

SpriteRef RuntimeShapeFactory::Capsule() {
    return Baked("capsule", CapsuleCoverage);
}

SpriteRef RuntimeShapeFactory::Circle() {
    return Baked("circle", CircleCoverage);
}

SpriteRef RuntimeShapeFactory::SoftCircle() {
    return Baked("soft_circle", SoftCircleCoverage);
}

SpriteRef RuntimeShapeFactory::Diamond() {
    return Baked("diamond", DiamondCoverage);
}

SpriteRef RuntimeShapeFactory::DeepPlatformBody() {
    // The platform layers pass the larger texture size, as the default would bake them at 64
    // pixels.
    return Baked("deep_platform_body", DeepPlatformBodyCoverage, PlatformTextureSize);
}

SpriteRef RuntimeShapeFactory::DeepPlatformBasin() {
    return Baked("deep_platform_basin", DeepPlatformBasinCoverage, PlatformTextureSize);
}

SpriteRef RuntimeShapeFactory::DeepPlatformOuterEdge() {
    return Baked("deep_platform_outer_edge", DeepPlatformOuterEdgeCoverage, PlatformTextureSize);
}

SpriteRef RuntimeShapeFactory::DeepPlatformRubberRim() {
    return Baked("deep_platform_rubber_rim", DeepPlatformRubberRimCoverage, PlatformTextureSize);
}

SpriteRef RuntimeShapeFactory::DeepPlatformFrontWall() {
    return Baked("deep_platform_front_wall", DeepPlatformFrontWallCoverage, PlatformTextureSize);
}

SpriteRef RuntimeShapeFactory::DeepPlatformFrontLip() {
    return Baked("deep_platform_front_lip", DeepPlatformFrontLipCoverage, PlatformTextureSize);
}

SpriteRef RuntimeShapeFactory::DeepPlatformRearLip() {
    return Baked("deep_platform_rear_lip", DeepPlatformRearLipCoverage, PlatformTextureSize);
}

SpriteRef RuntimeShapeFactory::DeepPlatformBasinHighlight() {
    return Baked("deep_platform_basin_highlight", DeepPlatformBasinHighlightCoverage, PlatformTextureSize);
}

SpriteRef RuntimeShapeFactory::DeepPlatformFrontSheen() {
    return Baked("deep_platform_front_sheen", DeepPlatformFrontSheenCoverage, PlatformTextureSize);
}

bool RuntimeShapeFactory::IsDeepPlatformFrontWallPoint(float u, float v) {
    // The function behind the drawn front wall also decides here, so picture and test agree. On a
    // soft edge, a point counts once it is more than half covered.
    return DeepPlatformFrontWallCoverage(u, v) > 0.5f;
}

bool RuntimeShapeFactory::IsDeepPlatformBasinPoint(float u, float v) {
    return DeepPlatformBasinCoverage(u, v) > 0.5f;
}

bool RuntimeShapeFactory::IsDeepPlatformLuggageEnvelopePoint(float u, float v) {
    // Unlike the wall and the basin, the envelope has no sprite of its own; it is only tested.
    return DeepPlatformLuggageEnvelopeCoverage(u, v) > 0.5f;
}

SpriteRenderer& RuntimeShapeFactory::AddSprite(SceneObject& parent, std::string name, SpriteRef sprite, Color color,
                                               Vec3 localPosition, Vec2 localScale, int sortingOrder) {
    SceneObject& object = parent.CreateChild(std::move(name));
    object.SetLocalPosition(localPosition);
    object.SetLocalScale(Vec3(localScale, 1));
    return object.Add<SpriteRenderer>(std::move(sprite), color, sortingOrder);
}

SpriteRenderer& RuntimeShapeFactory::AddWorldSprite(SceneObject& parent, std::string name, SpriteRef sprite,
                                                    Color color, Vec3 worldPosition, Vec2 worldScale, int sortingOrder,
                                                    float rotation) {
    SpriteRenderer& renderer =
        AddSprite(parent, std::move(name), std::move(sprite), color, {}, worldScale, sortingOrder);
    // Replaces the local origin given above, and must follow the creation because the world pose
    // depends on the parent. Under a parent scaled by 2, a scale of 1.5 shows as 3.
    renderer.Object().SetPose(worldPosition, Euler(0, 0, rotation));
    return renderer;
}

void RuntimeShapeFactory::AddMarkerDots(SceneObject& parent, BagColorId color, Vec2 center, float spacing,
                                        float diameter, int sortingOrder, Color markerColor) {
    const int last = static_cast<int>(color);
    // The colour's value is also the number of gaps. A value of 2 with a spacing of 0.2 puts three
    // dots at -0.2, 0 and 0.2 from the centre.
    const float left = center.x - last * spacing / 2;
    for (int dot = 0; dot <= last; ++dot)
        AddSprite(parent, fmt::format("Marker {}", dot + 1), Circle(), markerColor,
                  {left + dot * spacing, center.y, -0.01f}, Vec2(diameter), sortingOrder);
}

void RuntimeShapeFactory::ResetCache() {
    // Drops the cache's own references; the next request for any shape bakes it anew.
    cache.clear();
}

} // namespace ostravel
