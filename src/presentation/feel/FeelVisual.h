#pragma once

#include "engine/core/Ray.h"
#include "pilot/heap/PilotBag.h"

namespace ostravel {

class Camera;

/// The squash and stretch of one bag's model. It changes only that model's local position and scale, so physics and
/// picking never notice. Times are on the pause clock.
class FeelVisual {
public:
    /// None for a bag whose first renderer is not on or below a child of its own.
    static std::optional<FeelVisual> Of(PilotBag& bag);
    /// A hard bag that is pulled along its z axis, toward the camera, shows it better on a face that follows the pull.
    static int FeelVisibleHardFaceAxis(const PilotBag& bag, const Camera& camera, Vec3 direction, int selectedAxis);

    /// From now on it squashes about the spot where the finger's ray meets it.
    void Grab(const Ray& finger);
    void Pull(Vec3 direction, float amount01, const Camera& camera);
    /// It springs back as soon as there is room.
    void Release();
    /// Counts as released, without the rebound.
    void MarkCaught() { Released = true; }
    void Restore();
    void Tick(float dt);

    bool IsReleased() const { return Released; }

private:
    FeelVisual(PilotBag& bag, SceneObject& model);

    void SetFeelVisualGrip(const Ray& finger);
    void AwaitRoom(float margin);
    Vec3 SquashFactors() const;
    Vec3 ReboundFactors(float margin) const;
    bool CanExpandFeelVisual(float margin) const;
    Vec3 FeelVisualPosition(Vec3 factors) const;
    void ApplyFeelVisualScale(Vec3 factors);

    Handle<PilotBag> bag;
    Handle<SceneObject> Model;
    Vec3 Scale;    // at rest
    Vec3 Position; // at rest
    Vec3 Anchor;   // in the model's space, like the bounds; stays put while it scales
    Bounds RestBounds;
    int Axis = 1; // of the pull
    float Amount = 0;
    float Target = 0;
    std::optional<float> ReleasedAt; // when the rebound began
    std::optional<float> ReboundPendingAt;
    bool Released = false;
};

} // namespace ostravel
