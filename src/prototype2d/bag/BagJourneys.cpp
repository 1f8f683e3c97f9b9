/*
 * Moves bags with coroutines that note a starting pose, set a blend towards the target on each
 * frame and then wait for the next. An arrival expects PrepareForArrival to have lifted, shrunk
 * and hidden the bag first. Lift, move and return share one transform helper, and of all these
 * only the return turns interaction back on.
 */
#include "prototype2d/bag/BagJourneys.h"

#include "prototype2d/bag/TweenClock.h"

namespace ostravel {
namespace {

void Fade(BagPiece& bag, float alpha) {
    bag.SetBodyAlpha(alpha);
    bag.SetShadowAlpha(alpha);
}

Sequence AnimateTransform(Handle<BagPiece> bag, FlatPose target, float duration) {
    const FlatPose start = FlatPose::Of(bag->Object());
    for (TweenClock clock(duration); clock.Advance();) {
        bag->MoveTo(start.Toward(target, clock.Smooth()));
        co_await NextFrame();
    }
    // Lands exactly on the target, whatever progress the last frame of the loop had reached.
    bag->MoveTo(target);
}

} // namespace

// Neighbours in the order start at different heights: 0.34, 0.395, 0.45 and 0.505 above home for
// ordinals 0 to 3, then 0.34 again.
void PrepareForArrival(BagPiece& bag, int ordinal) {
    bag.SetInteractionEnabled(false);
    bag.Object().SetPosition(bag.HomePosition() + Up * (0.34f + 0.055f * (ordinal % 4)));
    bag.Object().SetLocalScale(bag.Home().scale * 0.7f);
    bag.SetShadowShown(true);
    Fade(bag, 0);
}

Sequence AnimateArrival(Handle<BagPiece> bag, float delay, float duration) {
    constexpr float Hop = 0.045f, Swell = 0.035f; // both greatest halfway
    if (delay > 0) co_await WaitSeconds(delay);
    // The start is read after the delay, so the blend begins from wherever the bag is by then.
    const Vec3 start = bag->Object().Position();
    const float startScale = bag->VisualScaleRatio();

    for (TweenClock clock(duration); clock.Advance();) {
        const float t = clock.EaseOut();
        bag->Object().SetPosition(Lerp(start, bag->HomePosition(), t) + Up * Hop * clock.Arch());
        bag->Object().SetLocalScale(bag->Home().scale * (Lerp(startScale, 1.0f, t) + Swell * clock.Arch()));
        Fade(*bag, t);
        co_await NextFrame();
    }
    // Removes what is left of the hop and swell. Interaction stays off, so whoever runs the
    // arrival has to enable it.
    bag->Home().ApplyTo(bag->Object());
}

Sequence AnimateDeparture(Handle<BagPiece> bag, float delay, float duration) {
    // Comes before the delay, so a bag still waiting for its turn to leave cannot be taken.
    bag->SetInteractionEnabled(false);
    if (delay > 0) co_await WaitSeconds(delay);
    const FlatPose start = FlatPose::Of(bag->Object());
    const FlatPose sunk{start.position + Down * 0.2f, start.rotation, bag->Home().scale * 0.72f};

    for (TweenClock clock(duration); clock.Advance();) {
        start.Toward(sunk, clock.EaseIn()).ApplyTo(bag->Object());
        Fade(*bag, 1 - clock.EaseIn());
        co_await NextFrame();
    }
}

// Not a coroutine itself: the target is worked out from the bag's position at the moment of the
// call, so call it when the lift is due and not ahead of time.
Sequence AnimateLift(Handle<BagPiece> bag, float duration) {
    return AnimateRoutePhase(bag, bag->Object().Position() + Up * 0.2f, bag->HomeRotation(), duration,
                             BagPiece::SelectedScale);
}

Sequence AnimateMove(Handle<BagPiece> bag, Vec3 targetPosition, float duration, float targetScaleMultiplier) {
    return AnimateRoutePhase(bag, targetPosition, Quat(), duration, targetScaleMultiplier);
}

// The multiplier applies to the home scale and not to the current one, so phases in a row do not
// compound; a multiplier of 1 brings back the home size.
Sequence AnimateRoutePhase(Handle<BagPiece> bag, Vec3 targetPosition, Quat targetRotation, float duration,
                           float targetScaleMultiplier) {
    return AnimateTransform(bag, {Flattened(targetPosition), targetRotation, bag->Home().scale * targetScaleMultiplier},
                            duration);
}

Sequence AnimateReceiverSwallow(Handle<BagPiece> bag, Vec3 targetPosition, Quat targetRotation, float duration) {
    const FlatPose start = FlatPose::Of(bag->Object());
    const FlatPose swallowed{Flattened(targetPosition), targetRotation, bag->Home().scale * 0.46f};
    for (TweenClock clock(duration); clock.Advance();) {
        start.Toward(swallowed, clock.EaseOut()).ApplyTo(bag->Object());
        // The fade runs linearly while the pose eases out, so the two are not in step. Only the
        // body fades here; the shadow is left as it was.
        bag->SetBodyAlpha(1 - clock.Linear());
        co_await NextFrame();
    }
}

Sequence AnimateReturn(Handle<BagPiece> bag, float duration) {
    bag->SetShadowShown(true);
    co_await AnimateTransform(bag, bag->Home(), duration);
    // Selection and interaction change only after the travel, so the bag cannot be picked up again
    // on its way home.
    bag->SetSelected(false);
    bag->SetInteractionEnabled(true);
}

} // namespace ostravel
