/*
 * Decides for one bag at a time whether it has left play. Falling or crossing the rim counts at
 * once, while a bag cropped by the side of the view must rest there for a moment, timed by its id
 * between calls.
 */
#include "hall/playfield/EscapeWatch.h"

#include "engine/core/Time.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"

namespace ostravel {
namespace {

constexpr float FallenDepth = 0.45f; // under the floor
constexpr float ArrivalHeight = 6;   // over the floor; a bag up there is still on its way in
constexpr float RimTolerance = 0.06f;
constexpr float SideBand = 0.012f; // of the view's width
constexpr float CroppedSeconds = 0.3f;

bool IsResting(const RigidBody& body) {
    // The limits are squared: a speed of 0.1 and a spin of about 0.16.
    return SquaredLength(body.Velocity()) <= 0.01f && SquaredLength(body.AngularVelocity()) <= 0.025f;
}

bool IsCropped(const Bounds& bounds, const Camera& view) {
    const float x = view.WorldToViewport(bounds.center).x;
    // With a half height of 5 and an aspect of 2 the view is 20 wide, so an extent of 1 becomes
    // 0.05.
    const float halfWidth = bounds.ExtentAlong(view.Object().RightAxis()) / (2 * view.HalfHeight() * view.Aspect());
    return x - halfWidth < SideBand || x + halfWidth > 1 - SideBand;
}

} // namespace

bool EscapeWatch::HasEscaped(const PlayfieldBag& bag, const PlatformOutline& outline, float floorHeight,
                             const Camera& view) {
    const Vec3 position = bag.Body->Position();
    const bool arriving = position.y >= floorHeight + ArrivalHeight;
    const bool lost =
        position.y < floorHeight - FallenDepth || (!arriving && outline.InsideDistance(position) < -RimTolerance);
    if (lost || arriving || !IsResting(*bag.Body) || !IsCropped(bag.VisualBounds(), view)) {
        // Moving or coming back into view restarts the wait.
        croppedSince.erase(bag.Id);
        return lost;
    }
    // try_emplace keeps the first time if the bag is already listed.
    const float since = croppedSince.try_emplace(bag.Id, Time::Now()).first->second;
    return Time::Now() - since >= CroppedSeconds;
}

} // namespace ostravel
