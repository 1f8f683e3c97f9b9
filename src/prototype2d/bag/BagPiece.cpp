/*
 * Keeps one bag's pose, access, drawing order and hit box in step while it rests, hints, slides,
 * is held or leaves play. Picking up sets home to where the bag lies, a finished settle sets it to
 * the target, and putting down returns to its position. Settles and hints share settleRevision,
 * and raising it makes a running one give up, save a settle that has just arrived. Hints and
 * flashes shift the bag, so they are stopped before its pose is read as a resting one.
 */
#include "prototype2d/bag/BagPiece.h"

#include "hall/RidazorEnvironmentBuilder.h"
#include "prototype2d/bag/TweenClock.h"
#include "prototype2d/layout/BagPlacement.h"

namespace ostravel {
namespace {

constexpr int ForcedSortingOffset = 800;    // over the pile, behind the platform's front
constexpr int SelectedSortingOffset = 2000; // over the platform's front too
constexpr int ForcedPriority = 10000;
constexpr float SelectedLift = 0.34f;

constexpr float SwayPerUnit = -30; // degrees: a move to the right tips the bag clockwise
constexpr float MaximumSway = 10;
constexpr float SwayEase = 0.32f; // of the remaining turn, each frame

constexpr float TapHintDuration = 0.38f;
constexpr float TapHintRockAngle = 0.8f;
constexpr float TapHintLift = 0.045f;
constexpr float TapHintScale = 0.02f;

FlatPose TapHintPose(const FlatPose& anchor, const TweenClock& clock) {
    const float bob = clock.Arch();
    const float rock = TapHintRockAngle * bob * std::sin(2 * Pi * clock.Linear());
    return {anchor.position + Up * TapHintLift * bob, FlatTurn(anchor.Angle() + rock),
            anchor.scale * (1 + TapHintScale * bob)};
}

SceneObject& CreateShadowRootBeside(const SceneObject& bag) {
    SceneObject& root = SceneObject::Create("Luggage Shadow Root");
    root.SetParent(bag.Parent());
    return root;
}

} // namespace

void BagPiece::Configure(const BagSpawnData& spawn, SceneObject* luggageShadowRoot) {
    record = spawn;
    home = {Vec3(spawn.Position, 0), FlatTurn(spawn.Rotation), Vec3(spawn.Size, 1)};
    home.ApplyTo(Object());
    shadow.Build(luggageShadowRoot ? *luggageShadowRoot : CreateShadowRootBeside(Object()), spawn, home);
    body.Build(Object(), spawn);
    hitCollider = Object().Add<BoxTrigger2D>(body.HitSize(), body.HitOffset());
    ApplySortingOffset();
    UpdateIdleSemanticAppearance();
}

void BagPiece::DisposeVisual() {
    shadow.Destroy();
    Object().Destroy();
}

void BagPiece::UpdateSupports(int supportA, int supportB) {
    record.SupportA = supportA;
    record.SupportB = supportB;
}

// A forced bag of order 12 scores 10012, ahead of any unforced bag with an order below that.
int BagPiece::SelectionPriority() const {
    return (access.forcedAccessible ? ForcedPriority : 0) + LogicalSortingOrder();
}

float BagPiece::VisualScaleRatio() const {
    return home.scale.x > 0.001f ? Object().LocalScale().x / home.scale.x : 1;
}

Bounds BagPiece::WorldBounds() const {
    return hitCollider ? hitCollider->WorldBounds() : Bounds{Object().Position(), {}};
}

bool BagPiece::IsValidRestingPlacement(Vec3 worldPosition, float rotation) const {
    BagSpawnData trial = record;
    trial.Position = worldPosition;
    // Home's scale is used because an authored presentation may have resized the bag since the
    // record was laid out.
    trial.Size = home.scale;
    trial.Rotation = rotation;
    return BagPlacement::IsInsideDeepPlatformEnvelope(trial) && BagPlacement::IsInsideTargetFrame(trial) &&
           !RidazorEnvironmentBuilder::ContainsDeepPlatformFrontWall(trial.Position);
}

void BagPiece::SetEligibility(BagAccess value) {
    const BagAccess previous = std::exchange(access, value);
    if (previous.tap && !access.tap) StopTapHint();
    if (isRouting) return;
    UpdateIdleSemanticAppearance();
    UpdateAuthoredPickupCueVisibility();
    if (previous.forcedAccessible != access.forcedAccessible && !isSelected) ApplySortingOffset();
}

void BagPiece::SetInteractionEnabled(bool enabled) {
    if (!enabled) StopTapHint();
    interactionEnabled = enabled;
    UpdateHitBox();
    if (IsInPile()) UpdateIdleSemanticAppearance();
}

void BagPiece::SetSelected(bool selected) {
    // A second pick-up would take the lifted pose for home and raise the bag by another 0.34.
    if (selected == isSelected) return;
    if (selected)
        PickUp();
    else
        PutDown();
}

// Moving 0.1 to the right asks for a tip of -3 degrees; 0.5 would ask for -15 and is held at -10.
// Once the bag stops moving, it eases back to its home angle.
void BagPiece::SetDraggedPosition(Vec3 worldPosition, Vec3 previousWorldPosition) {
    const float sway = Clamp((worldPosition.x - previousWorldPosition.x) * SwayPerUnit, -MaximumSway, MaximumSway);
    Object().SetPose(Flattened(worldPosition), Slerp(Object().Rotation(), FlatTurn(home.Angle() + sway), SwayEase));
    shadow.UpdateProjectedShadow(Object().Position(), home.rotation);
}

void BagPiece::MarkRouting() {
    isRouting = true;
    SetInteractionEnabled(false);
    SetSelected(true);
    // Comes last, because picking up a bag with an authored picture shows the shadow again.
    shadow.SetShown(false);
}

Sequence BagPiece::AnimateSettle(Vec3 targetPosition, float targetRotation, float duration) {
    StopTapHint();
    if (!IsInPile()) co_return;
    flash.Stop();
    const int revision = latestSettle = ++settleRevision;
    const FlatPose start = FlatPose::Of(Object());
    const FlatPose target{targetPosition, FlatTurn(targetRotation), home.scale};
    SetSettling(true);

    bool interrupted = false;
    for (TweenClock clock(duration); !interrupted && clock.Advance();) {
        const FlatPose pose = start.Toward(target, clock.Smooth());
        pose.ApplyTo(Object());
        shadow.UpdateRestingShadow(pose);
        co_await NextFrame();
        // A raised revision ends the slide, unless the frame just shown reached the target and the
        // bag is still in the pile; then home moves as planned. A bag picked up in that frame has
        // just set its own home, which must not be overwritten.
        interrupted = settleRevision != revision && (clock.Linear() < 1 || !IsInPile());
    }
    if (!interrupted) {
        home = target;
        home.ApplyTo(Object());
        shadow.Rehome(home);
    }
    // A newer settle has taken latestSettle and still needs the hit box off. Hints and pick-ups
    // raise only settleRevision, so a settle that they cut short clears the flag itself.
    if (latestSettle == revision) SetSettling(false);
}

bool BagPiece::PlayTapHint() {
    if (tapHintPlaying || !CanHint()) return false;
    Run(AnimateTapHint());
    return true;
}

void BagPiece::StopTapHint() {
    // Without a running hint nothing may change here: raising the revision would cut off a settle.
    if (!std::exchange(tapHintPlaying, false)) return;
    ++settleRevision;
    if (!isSelected) tapHintAnchor.ApplyTo(Object());
}

void BagPiece::FlashBlocked() {
    SpriteRenderer* flashed = restPicture.IsShown() ? restPicture.Picture() : BodyRenderer();
    if (!flashed) return;
    StopTapHint();
    ++settleRevision;
    flash.Play(*this, *flashed, !isSelected);
}

void BagPiece::MoveTo(const FlatPose& pose) {
    pose.ApplyTo(Object());
    if (isSelected && !isRouting) shadow.UpdateProjectedShadow(pose.position, home.rotation);
}

void BagPiece::ConfigureAuthoredRestPresentation(SpriteRef restSprite, const RestPicture::Placement& placement,
                                                 Vec3 pickupWorldPosition, float carryScaleMultiplier) {
    if (!restSprite) throw std::invalid_argument("restSprite");
    const float carryScale = std::max(carryScaleMultiplier, 0.1f);
    // The multiplier acts on the scale the bag has now, so 1.5 given twice makes 2.25. The picture
    // is built after this pose is applied, because it reads the bag's scale to cancel it.
    home = {Flattened(pickupWorldPosition), home.rotation, Object().LocalScale() * carryScale};
    home.ApplyTo(Object());
    shadow.Rehome(home, carryScale);
    restPicture.Build(Object(), std::move(restSprite), placement);
    SetAuthoredCarryActive(false);
}

void BagPiece::ConfigureAuthoredPickupCue(Color cueColor) {
    restPicture.AddCue(cueColor);
    UpdateAuthoredPickupCueVisibility();
}

Sequence BagPiece::AnimateAuthoredRestReveal(SpriteRef nextRestSprite, Vec3 nextRestWorldCenter, Vec3 settleDelta,
                                             float duration) {
    if (!nextRestSprite || !restPicture.Picture() || !IsInPile()) co_return;
    const Vec3 center = Flattened(nextRestWorldCenter + settleDelta);
    co_await restPicture.Reveal(nextRestSprite, center, duration);
}

void BagPiece::SetBodyAndShadowShown(bool shown) {
    body.SetShown(shown);
    shadow.SetShown(shown);
}

void BagPiece::PickUp() {
    StopTapHint();
    flash.Stop();
    ++settleRevision;
    // A bag caught halfway through a settle takes that spot as home and is put down there.
    home = {Object().Position(), Object().Rotation(), home.scale};
    SetAuthoredCarryActive(true);

    isSelected = true;
    ApplySortingOffset();
    FlatPose{home.position + Up * SelectedLift, home.rotation, home.scale * SelectedScale}.ApplyTo(Object());
    shadow.ShowLifted();
    body.Brighten();
}

void BagPiece::PutDown() {
    isSelected = false;
    ApplySortingOffset();
    FlatPose{home.position, Object().Rotation(), home.scale}.ApplyTo(Object());
    shadow.GoHome();
    UpdateIdleSemanticAppearance();
    SetAuthoredCarryActive(false);
}

void BagPiece::SetSettling(bool settling) {
    isSettling = settling;
    UpdateHitBox();
}

Sequence BagPiece::AnimateTapHint() {
    tapHintPlaying = true;
    tapHintAnchor = home;
    const int revision = ++settleRevision;
    // Unscaled time keeps the hint moving while game time is slowed or stopped.
    for (TweenClock clock(TapHintDuration); clock.Advance(Time::UnscaledDelta());) {
        TapHintPose(tapHintAnchor, clock).ApplyTo(Object());
        co_await NextFrame();
        // Whatever interrupts a hint has called StopTapHint.
        if (settleRevision != revision) co_return;
    }
    StopTapHint();
}

void BagPiece::UpdateHitBox() {
    if (hitCollider) hitCollider->SetEnabled(IsInteractive());
}

// A forced bag of order 12 rests at 812 with its shadow at 808. While it is held the body goes to
// 2012, but the shadow keeps 808 and so stays down with the pile.
void BagPiece::ApplySortingOffset() {
    const int restingOrder = LogicalSortingOrder() + (access.forcedAccessible ? ForcedSortingOffset : 0);
    body.SetSortingOrder(isSelected ? LogicalSortingOrder() + SelectedSortingOffset : restingOrder);
    shadow.SetBagSortingOrder(restingOrder);
}

void BagPiece::UpdateIdleSemanticAppearance() {
    body.ShowIdle(access);
    if (shadow.IsShown()) shadow.SetShadowAlpha(1, access, false);
}

void BagPiece::SetAuthoredCarryActive(bool carryActive) {
    // A bag without an authored picture has nothing to swap, so its body and shadow are left as
    // they are.
    if (!restPicture.Picture()) return;
    restPicture.Picture()->SetEnabled(!carryActive);
    SetBodyAndShadowShown(carryActive);
    UpdateAuthoredPickupCueVisibility();
}

void BagPiece::UpdateAuthoredPickupCueVisibility() {
    if (SpriteRenderer* cue = restPicture.Cue()) cue->SetEnabled(restPicture.IsShown() && !isSelected && IsEligible());
}

BagPieces TopmostFirst(BagPieces bags) {
    // Sorts its own copy: orders 3, 9, 5 come back as 9, 5, 3.
    std::ranges::stable_sort(bags, std::greater(), [](const auto& bag) { return bag->LogicalSortingOrder(); });
    return bags;
}

} // namespace ostravel
