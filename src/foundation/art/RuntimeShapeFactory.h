#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/render/Assets.h"
#include "foundation/BagColorId.h"

#include <functional>
#include <string>

namespace ostravel {

class SceneObject;
class SpriteRenderer;

/// Bakes white, anti-aliased shapes and places them. Each is one unit across with its pivot at the centre, so its
/// object's scale is its size; each is baked once and shared.
class RuntimeShapeFactory {
public:
    /// How much of a shape covers a point of the unit square: 0 outside, 1 inside, between for a soft edge. u runs
    /// rightward and v upward from the bottom left corner.
    using CoverageFunction = std::function<float(float u, float v)>;

    static constexpr int TextureSize = 64;          // pixels a side of a small shape
    static constexpr int PlatformTextureSize = 128; // pixels a side of a platform layer

    // The sorting platform drawn as ellipses about the centre of its unit square, in fractions of that square. Each
    // has one half-width and two depths: toward the viewer (v below the centre line) and away from them.
    static constexpr float DeepPlatformSideCenter = 0.5f;
    // The platform's body.
    static constexpr float DeepPlatformVisualOuterHalfWidth = 0.49f;
    static constexpr float DeepPlatformVisualOuterFrontDepth = 0.46f;
    static constexpr float DeepPlatformVisualOuterRearDepth = 0.34f;
    // The inner edge of the body's outer rim.
    static constexpr float DeepPlatformOuterInsetHalfWidth = 0.476f;
    static constexpr float DeepPlatformOuterInsetFrontDepth = 0.442f;
    static constexpr float DeepPlatformOuterInsetRearDepth = 0.323f;
    // The basin.
    static constexpr float DeepPlatformVisualInnerHalfWidth = 0.402f;
    static constexpr float DeepPlatformVisualInnerFrontDepth = 0.397f;
    static constexpr float DeepPlatformVisualInnerRearDepth = 0.22f;
    // The outer edge of the rubber rim around the basin.
    static constexpr float DeepPlatformRubberOuterHalfWidth = 0.433f;
    static constexpr float DeepPlatformRubberOuterFrontDepth = 0.418f;
    static constexpr float DeepPlatformRubberOuterRearDepth = 0.247f;
    // The opening above the front wall; behind, it follows the basin.
    static constexpr float DeepPlatformFrontOpeningHalfWidth = 0.47f;
    static constexpr float DeepPlatformFrontOpeningDepth = 0.405f;
    // Where bags may come to rest.
    static constexpr float DeepPlatformEnvelopeHalfWidth = 0.455f;
    static constexpr float DeepPlatformEnvelopeFrontDepth = 0.385f;
    static constexpr float DeepPlatformEnvelopeRearDepth = 0.35f;

    /// Radii are fractions of the side. Those that agree to two decimals share a sprite.
    static SpriteRef RoundedRectangle(float radius);
    static SpriteRef BottomRoundedRectangle(float radius);
    static SpriteRef Capsule();
    static SpriteRef Circle();
    static SpriteRef SoftCircle();
    static SpriteRef Diamond();

    // The layers of the sorting platform, for when its artwork is missing.
    static SpriteRef DeepPlatformBody();
    static SpriteRef DeepPlatformBasin();
    static SpriteRef DeepPlatformOuterEdge();
    static SpriteRef DeepPlatformRubberRim();
    static SpriteRef DeepPlatformFrontWall();
    static SpriteRef DeepPlatformFrontLip();
    static SpriteRef DeepPlatformRearLip();
    static SpriteRef DeepPlatformBasinHighlight();
    static SpriteRef DeepPlatformFrontSheen();

    // For points of that platform's unit square.
    static bool IsDeepPlatformFrontWallPoint(float u, float v);
    static bool IsDeepPlatformBasinPoint(float u, float v);
    static bool IsDeepPlatformLuggageEnvelopePoint(float u, float v);

    static SpriteRenderer& AddSprite(SceneObject& parent, std::string name, SpriteRef sprite, Color color,
                                     Vec3 localPosition, Vec2 localScale, int sortingOrder);
    /// The position and the rotation about z are the world's; the scale is still a local one.
    static SpriteRenderer& AddWorldSprite(SceneObject& parent, std::string name, SpriteRef sprite, Color color,
                                          Vec3 worldPosition, Vec2 worldScale, int sortingOrder, float rotation = 0);
    /// A centred row that tells a colour without showing it: one dot for Blue, up to four for Red.
    static void AddMarkerDots(SceneObject& parent, BagColorId color, Vec2 center, float spacing, float diameter,
                              int sortingOrder, Color markerColor);

    /// A start-up hook.
    static void ResetCache();
};

} // namespace ostravel
