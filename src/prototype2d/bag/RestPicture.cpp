/*
 * Places painted sprites under a bag so that the bag's resting scale cancels out, and cross-fades
 * from one to the next. Build has to come first, since it stores the root, scale and sorting order
 * that the cue and the reveal use.
 */
#include "prototype2d/bag/RestPicture.h"

#include "prototype2d/bag/FlatPose.h"
#include "prototype2d/bag/TweenClock.h"

namespace ostravel {

void RestPicture::Build(SceneObject& bag, SpriteRef sprite, const Placement& placement) {
    root = bag;
    bagHomeScale = bag.LocalScale();
    authoredRestSortingOrder = placement.sortingOrder;
    authoredRestRenderer =
        CreateAuthoredRestRenderer("Authored Rest Visual", std::move(sprite), placement.worldCenter, Color::White);

    SceneObject& picture = authoredRestRenderer->Object();
    // Comes on top of the cancelled bag scale: under a bag of scale 2, a visual scale of 0.8 gives
    // 0.5 × 0.8 = 0.4, which is drawn at 0.8.
    picture.SetLocalScale(picture.LocalScale() * std::max(placement.visualScale, 0.01f));
    picture.SetRotation(FlatTurn(placement.visualRotation));
}

void RestPicture::AddCue(Color cueColor) {
    constexpr float RimGrowth = 1.006f;
    if (!authoredRestRenderer || !authoredRestRenderer->GetSprite()) return;
    if (authoredPickupCueRenderer) authoredPickupCueRenderer->Object().Destroy();

    SpriteRenderer& cue = CreateAuthoredRestRenderer("Authored Pickup Cue", authoredRestRenderer->GetSprite(),
                                                     authoredRestRenderer->Object().Position(), cueColor);
    // Behind the picture, which hides all but what sticks out past its edge.
    cue.SetSortingOrder(authoredRestSortingOrder - 1);
    cue.Object().SetLocalScale(cue.Object().LocalScale() * RimGrowth);
    authoredPickupCueRenderer = cue;
}

Sequence RestPicture::Reveal(SpriteRef nextSprite, Vec3 worldCenter, float duration) {
    const Vec3 start = worldCenter + Up * 0.06f;
    const Handle<SpriteRenderer> previous = authoredRestRenderer;
    const Handle<SpriteRenderer> next =
        CreateAuthoredRestRenderer("Authored Rest Reveal Visual", nextSprite, start, Color::White.WithAlpha(0));

    for (TweenClock clock(duration); clock.Advance();) {
        previous->SetColor(Color::White.WithAlpha(1 - clock.Smooth()));
        next->SetColor(Color::White.WithAlpha(clock.Smooth()));
        next->Object().SetPosition(Lerp(start, worldCenter, clock.Smooth()));
        co_await NextFrame();
        // Either sprite can be destroyed during the wait, for instance along with the bag.
        if (!previous || !next) co_return;
    }
    // Repointed before the old sprite goes, so that Picture() is not left without one.
    authoredRestRenderer = next;
    previous->Object().Destroy();
}

SpriteRenderer& RestPicture::CreateAuthoredRestRenderer(std::string name, SpriteRef sprite, Vec3 worldCenter,
                                                        Color color) {
    SceneObject& object = root->CreateChild(std::move(name));
    const Vec2 unscale = 1.0f / glm::max(Vec2(bagHomeScale), 0.001f);
    FlatPose{Flattened(worldCenter), Quat(), Vec3(unscale, 1)}.ApplyTo(object);
    return object.Add<SpriteRenderer>(std::move(sprite), color, authoredRestSortingOrder);
}

} // namespace ostravel
