#pragma once

#include "engine/core/Math.h"

namespace ostravel {

class Camera;
class SceneObject;
class SpriteRenderer;

/// Builds the hall's fixed scenery in the x-y plane, from artwork or else from shapes, and knows the form of the
/// sorting platform in that plane.
class RidazorEnvironmentBuilder {
public:
    /// Sprites of this order and above are the platform's front, which hides the lower parts of the bags.
    static constexpr int DeepPlatformFrontOccluderSortingOrder = 1900;
    static constexpr Vec2 DeepPlatformBasinCenter{0, -4.35f};

    /// Returns the backdrop, or none when the graybox hall stands in for it.
    static SpriteRenderer* Build(SceneObject& sceneRoot, const Camera* gameplayCamera);
    /// Returns the platform's root.
    static SceneObject* BuildDeepSortingPlatform(SceneObject* sceneRoot);

    static bool ContainsDeepPlatformFrontWall(Vec2 point);
    static bool ContainsDeepPlatformBasinPoint(Vec2 point);
    /// Whether a bag may rest there.
    static bool ContainsDeepPlatformLuggageEnvelopePoint(Vec2 point);
};

} // namespace ostravel
