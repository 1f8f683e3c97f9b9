#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/render/Assets.h"
#include "foundation/BagColorId.h"

#include <string>

namespace ostravel {

class SceneObject;
class SpriteRenderer;

/// Bakes white, anti-aliased shapes and places them. Each is one unit across with its pivot at the centre, so its
/// object's scale is its size; each is baked once and shared.
class RuntimeShapeFactory {
public:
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
