#pragma once

#include "engine/render/SpriteRenderer.h"

namespace ostravel {

/// The painted picture that stands for a bag of the authored pile while it lies there, and the coloured rim that
/// invites the player to take it. Both are children of the bag, but keep the size and the turn that they were painted
/// at.
class RestPicture {
public:
    struct Placement {
        Vec3 worldCenter;
        int sortingOrder = 0;
        float visualScale = 1;
        float visualRotation = 0;
    };

    /// The bag must be in its resting pose.
    void Build(SceneObject& bag, SpriteRef sprite, const Placement& placement);
    /// Replaces any earlier cue. Does nothing without a picture.
    void AddCue(Color cueColor);

    SpriteRenderer* Picture() const { return authoredRestRenderer.Get(); }
    SpriteRenderer* Cue() const { return authoredPickupCueRenderer.Get(); }
    bool IsShown() const { return authoredRestRenderer && authoredRestRenderer->IsEnabled(); }

    /// Fades to another picture, which sinks into place.
    Sequence Reveal(SpriteRef nextSprite, Vec3 worldCenter, float duration);

private:
    SpriteRenderer& CreateAuthoredRestRenderer(std::string name, SpriteRef sprite, Vec3 worldCenter, Color color);

    Handle<SceneObject> root;
    Vec3 bagHomeScale;
    int authoredRestSortingOrder = 0;
    Handle<SpriteRenderer> authoredRestRenderer;
    Handle<SpriteRenderer> authoredPickupCueRenderer;
};

} // namespace ostravel
