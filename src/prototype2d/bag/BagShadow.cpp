/*
 * Draws a bag's shadow as a separate sprite with a home pose of its own. Build and Rehome derive
 * that home from the bag's; lifting, carrying and sliding move only the sprite, so GoHome can
 * bring it back from any of them.
 */
#include "prototype2d/bag/BagShadow.h"

#include "foundation/art/RuntimeShapeFactory.h"

#include <fmt/format.h>

namespace ostravel {
namespace {

constexpr Color ContactShadowColor{0.022f, 0.026f, 0.09f, 0.56f};
constexpr Color DragOnlyShadowColor{0.025f, 0.035f, 0.11f, 0.48f};
constexpr Color BlockedShadowColor{0.018f, 0.022f, 0.07f, 0.40f};
constexpr Color LiftedShadowColor{0.028f, 0.032f, 0.12f, 0.16f};

constexpr Vec3 RestingOffset{0.2f, -0.26f, 0};
constexpr Vec3 RestingSpread{1.16f, 1.13f, 1}; // of the bag's size
constexpr Vec3 CarriedOffset{0.16f, -0.5f, 0};
constexpr Vec3 LiftedSpread{1.22f, 1.16f, 1}; // of the resting shadow's size
constexpr int OrdersBehindBag = 4;

Color GetIdleShadowColor(BagAccess access) {
    if (access.IsFullyOpen()) return ContactShadowColor;
    return access.drag ? DragOnlyShadowColor : BlockedShadowColor;
}

} // namespace

void BagShadow::Build(SceneObject& luggageShadowRoot, const BagSpawnData& spawn, const FlatPose& bagHome) {
    SpriteRef sprite = LuggageSpriteLibrary::GetShadowSprite(spawn.PresentationOwner);
    if (!sprite) sprite = RuntimeShapeFactory::RoundedRectangle(0.22f);
    SceneObject& proxy = luggageShadowRoot.CreateChild(fmt::format("Bag Shadow Proxy {:02}", spawn.Id));
    shadowRenderer = proxy.Add<SpriteRenderer>(std::move(sprite), ContactShadowColor);
    // Set before Rehome, which only multiplies the scale it finds: a bag 2 wide gets a shadow 2.32
    // wide.
    home.scale = bagHome.scale * RestingSpread;
    Rehome(bagHome);
}

void BagShadow::Destroy() {
    if (shadowRenderer) shadowRenderer->Object().Destroy();
}

void BagShadow::SetShown(bool shown) {
    if (shadowRenderer) shadowRenderer->SetEnabled(shown);
}

void BagShadow::SetBagSortingOrder(int order) {
    if (shadowRenderer) shadowRenderer->SetSortingOrder(order - OrdersBehindBag);
}

// The default multiplier keeps the size, as after a settle; an authored bag enlarged by 1.5 passes
// 1.5, and a width of 2.32 becomes 3.48.
void BagShadow::Rehome(const FlatPose& bagHome, float scaleMultiplier) {
    home = {bagHome.position + RestingOffset, bagHome.rotation, home.scale * scaleMultiplier};
    GoHome();
}

void BagShadow::GoHome() {
    if (shadowRenderer) home.ApplyTo(shadowRenderer->Object());
}

void BagShadow::ShowLifted() {
    if (!shadowRenderer) return;
    FlatPose{home.position, home.rotation, home.scale * LiftedSpread}.ApplyTo(shadowRenderer->Object());
    shadowRenderer->SetColor(LiftedShadowColor);
}

void BagShadow::UpdateProjectedShadow(Vec3 bagPosition, Quat bagHomeRotation) {
    if (!IsShown()) return;
    SceneObject& proxy = shadowRenderer->Object();
    // Each call covers 42% of the way, so behind a bag that jumps and stops 58%, 34% and then 20%
    // of the gap is left. The turn heads for the bag's home angle and ignores its sway, and the
    // lifted size is kept.
    proxy.SetPose(Lerp(proxy.Position(), bagPosition + CarriedOffset, 0.42f),
                  Slerp(proxy.Rotation(), bagHomeRotation, 0.28f));
}

void BagShadow::UpdateRestingShadow(const FlatPose& bag) {
    if (IsShown()) shadowRenderer->Object().SetPose(bag.position + RestingOffset, bag.rotation);
}

void BagShadow::SetShadowAlpha(float alpha, BagAccess access, bool lifted) {
    if (!shadowRenderer) return;
    const Color color = lifted ? LiftedShadowColor : GetIdleShadowColor(access);
    // The colour's own alpha is the ceiling: 0.5 on a blocked bag gives 0.40 × 0.5 = 0.20.
    shadowRenderer->SetColor(color.WithAlpha(color.a * Clamp01(alpha)));
}

} // namespace ostravel
