/*
 * Blends a bag's position, rotation and scale toward their targets once a frame, all by the same
 * eased fraction.
 */
#include "pilot/heap/MoveBag.h"

#include "engine/core/Time.h"

namespace ostravel {

Sequence MoveBag(Handle<PilotBag> bag, Vec3 end, Quat rotation, float duration, float scaleFactor) {
    const Vec3 start = bag->Position();
    const Quat startRotation = bag->Rotation();
    const Vec3 startScale = bag->Object().LocalScale();
    for (float elapsed = 0; elapsed < duration; elapsed += Time::Delta()) {
        const float eased = SmoothStep(elapsed / duration);
        bag->SetFeelPose(Lerp(start, end, eased), Slerp(startRotation, rotation, eased));
        bag->Object().SetLocalScale(startScale * Lerp(1, scaleFactor, eased));
        co_await NextFrame();
    }
    // The loop ends without reaching a fraction of 1, so the exact target is set here, at once if
    // the duration is zero.
    bag->SetFeelPose(end, rotation);
    bag->Object().SetLocalScale(startScale * scaleFactor);
}

} // namespace ostravel
