/*
 * Keeps one touch mark at a time and works out its look from timestamps. ShowLikenessCue stores
 * the bag, its state, the direction and the starting time; UpdateLikenessCue, called again and
 * again while the mark is up, derives opacity and progress from them and takes the mark down once
 * it has faded or become obsolete. A clear that is not immediate only notes the time, and later
 * updates do the fading.
 */
#include "pilot/modes/LikenessCue.h"

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "foundation/AdGamePause.h"
#include "pilot/modes/LikenessTouchCueGraphic.h"

namespace ostravel {
namespace {

constexpr float FadeInSeconds = 0.065f;
constexpr float RingSeconds = 0.34f;
constexpr float BlockedRingSeconds = 0.42f;
constexpr float GraceSeconds = 0.15f; // an arrow waits this long for its bag to be held

} // namespace

void LikenessCue::ShowLikenessCue(PilotBag& bag, Vec2 point) {
    if (!mode.likeness || bag.Removed || !Rect::FromCorners({}, stage.ScreenSize()).Contains(point)) return;
    EnsureLikenessCue();

    // For a held bag the state and the plan come from the hold, otherwise from the bag and the
    // heap.
    const bool held = hold.Holds(bag);
    likenessCueBag = bag;
    likenessCueState = held ? hold.heldPlan.State : bag.ExtractionState;
    likenessCuePoint = point / stage.ScreenSize();
    AimAlong(held ? hold.heldPlan : heap.PlanOf(bag));
    likenessCueShownAt = AdGamePause::UnscaledTime();
    // A new press may come while the last mark is fading; without this it would start already
    // faded.
    likenessCueReleasedAt.reset();
    likenessCueActive = true;
    likenessCueSawHold = held;
    likenessCueGraphic->SetEnabled(true);
    UpdateLikenessCue();
}

void LikenessCue::EnsureLikenessCue() {
    if (likenessCueGraphic) return;
    SceneObject& canvas = stage.Root().CreateChild("Likeness touch cue");
    canvas.Add<Canvas>(CanvasSettings{.camera = stage.PilotCamera(), .planeDistance = 0.55f, .sortingOrder = 5100});
    likenessCueGraphic = canvas.CreateChild("Local gesture mark").Add<LikenessTouchCueGraphic>();
    likenessCueGraphic->SetMaskable(false);
}

void LikenessCue::AimAlong(const ExtractionPlan& plan) {
    constexpr float ShortestLeg = 0.1f; // pixels
    likenessCueDirection = {};
    likenessCueHasDirection = false;
    // Without a direction the mark is treated as a ring and fades by itself.
    if (likenessCueState != ExtractionState::DragOnly || plan.Points.size() < 2) return;

    const Vec2 leg = stage.ToScreen(plan.Points[1]) - stage.ToScreen(plan.Points[0]);
    // A point at or behind the camera has no meaningful place on the screen, and too short a leg
    // has no clear direction.
    if (stage.DepthOf(plan.Points[0]) <= 0 || stage.DepthOf(plan.Points[1]) <= 0 || Length(leg) <= ShortestLeg) return;
    likenessCueDirection = leg / stage.ScreenSize();
    likenessCueHasDirection = true;
}

void LikenessCue::UpdateLikenessCue() {
    if (!likenessCueActive || !likenessCueGraphic) return;
    if (IsObsolete()) return ClearLikenessCue(true);

    const float age = AdGamePause::UnscaledTime() - likenessCueShownAt;
    // LikenessPlay shows the mark before it grabs the bag, so a bag not held is no release at
    // first. It counts as one after 0.15 seconds, or at once if the hold has been seen.
    if (hold.Holds(*likenessCueBag))
        likenessCueSawHold = true;
    else if (likenessCueState == ExtractionState::DragOnly && (age > GraceSeconds || likenessCueSawHold))
        ClearLikenessCue(false);

    const float progress =
        Clamp01(age / (likenessCueState == ExtractionState::Blocked ? BlockedRingSeconds : RingSeconds));
    const float opacity = Opacity(age, progress);
    // Opacity also starts from 0, so the mark may be ended for being invisible only after the
    // fade-in.
    if (age > FadeInSeconds && opacity <= 0.001f) return ClearLikenessCue(true);
    likenessCueGraphic->SetCue(likenessCuePoint, likenessCueDirection, likenessCueState, likenessCueHasDirection,
                               opacity, progress);
}

bool LikenessCue::IsObsolete() const {
    return !likenessCueBag || likenessCueBag->Removed || (hold.Holds(*likenessCueBag) && hold.holdExtracted);
}

/// A ring fades as it grows; an arrow stays until the finger has gone.
float LikenessCue::Opacity(float age, float progress) const {
    float opacity = SmoothStep(age / FadeInSeconds);
    // A ring of 0.34 seconds is down to half after 0.17, when progress is 0.5.
    if (!likenessCueHasDirection) opacity *= 1 - SmoothStep(progress);
    if (likenessCueReleasedAt)
        opacity *= 1 - SmoothStep((AdGamePause::UnscaledTime() - *likenessCueReleasedAt) / LikenessCueReleaseDuration);
    return opacity;
}

void LikenessCue::ClearLikenessCue(bool immediate) {
    if (!likenessCueActive) return;
    if (immediate) {
        likenessCueActive = false;
        likenessCueBag = nullptr;
        if (likenessCueGraphic) likenessCueGraphic->SetEnabled(false);
    } else if (!likenessCueReleasedAt) {
        // Only the first request sets the time. UpdateLikenessCue may ask in every frame, and a
        // new time would keep the fade from getting anywhere.
        likenessCueReleasedAt = AdGamePause::UnscaledTime();
    }
}

} // namespace ostravel
