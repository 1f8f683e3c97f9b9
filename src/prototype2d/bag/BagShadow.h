#pragma once

#include "engine/render/SpriteRenderer.h"
#include "prototype2d/bag/BagAccess.h"
#include "prototype2d/bag/FlatPose.h"
#include "prototype2d/layout/BagSpawnData.h"

namespace ostravel {

/// A bag's shadow. It is no child of the bag, so it stays on the pile when the bag is lifted and lags when it is
/// carried.
class BagShadow {
public:
    void Build(SceneObject& luggageShadowRoot, const BagSpawnData& spawn, const FlatPose& bagHome);
    void Destroy();

    SpriteRenderer* Proxy() const { return shadowRenderer.Get(); }
    bool IsShown() const { return shadowRenderer && shadowRenderer->IsEnabled(); }
    void SetShown(bool shown);
    void SetBagSortingOrder(int order);

    /// Takes its home beside the bag's, and goes there.
    void Rehome(const FlatPose& bagHome, float scaleMultiplier = 1);
    void GoHome();
    /// At home, but wide and faint.
    void ShowLifted();
    /// Once a frame: a part of the way to the ground below a carried bag.
    void UpdateProjectedShadow(Vec3 bagPosition, Quat bagHomeRotation);
    /// Straight to its place beside a bag that is sliding in the pile.
    void UpdateRestingShadow(const FlatPose& bag);

    void SetShadowAlpha(float alpha, BagAccess access, bool lifted);

private:
    Handle<SpriteRenderer> shadowRenderer;
    FlatPose home;
};

} // namespace ostravel
