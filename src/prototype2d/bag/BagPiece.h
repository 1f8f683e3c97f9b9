#pragma once

#include "engine/physics/Trigger2D.h"
#include "prototype2d/bag/BagBody.h"
#include "prototype2d/bag/BagShadow.h"
#include "prototype2d/bag/BlockedFlash.h"
#include "prototype2d/bag/RestPicture.h"

namespace ostravel {

/// One sprite bag of the 2D prototype: where it rests, whether it may be taken, and how it looks while it rests, is
/// held and shifts in the pile. Its journeys to and from the pile are in BagJourneys.h.
class BagPiece final : public Component {
public:
    static constexpr float SelectedScale = 1.14f;

    /// Once, right after it is added. Without a root for the shadow it makes one beside itself.
    void Configure(const BagSpawnData& spawn, SceneObject* luggageShadowRoot);
    void DisposeVisual();

    int Id() const { return record.Id; }
    BagColorId ColorId() const { return record.Color; }
    LuggagePresentationOwner PresentationOwner() const { return record.PresentationOwner; }
    int Layer() const { return record.Layer; }
    int SupportA() const { return record.SupportA; }
    int SupportB() const { return record.SupportB; }
    void UpdateSupports(int supportA, int supportB);

    /// Its place in the stack, whatever lifts it in the drawing.
    int LogicalSortingOrder() const { return record.SortingOrder; }
    /// Of several bags under a finger, the highest is taken.
    int SelectionPriority() const;
    const FlatPose& Home() const { return home; }
    Vec3 HomePosition() const { return home.position; }
    Quat HomeRotation() const { return home.rotation; }
    float VisualScaleRatio() const;
    /// Of the hit box, also while that is off: a settling bag still covers those below it.
    Bounds WorldBounds() const;
    bool IsValidRestingPlacement(Vec3 worldPosition, float rotation) const;

    bool TapEligible() const { return access.tap; }
    bool DragEligible() const { return access.drag; }
    bool IsEligible() const { return access.tap || access.drag; }
    void SetEligibility(BagAccess value);
    bool IsInteractive() const { return interactionEnabled && !isRouting && !isSettling; }
    void SetInteractionEnabled(bool enabled);

    bool IsSelected() const { return isSelected; }
    /// Letting go restores the position and the scale, but not the turn.
    void SetSelected(bool selected);
    /// Once a frame of a drag.
    void SetDraggedPosition(Vec3 worldPosition, Vec3 previousWorldPosition);
    bool IsRouting() const { return isRouting; }
    /// It leaves play for good.
    void MarkRouting();

    bool IsSettling() const { return isSettling; }
    /// Slides to a new home. A bag that is held or leaving stays as it is.
    Sequence AnimateSettle(Vec3 targetPosition, float targetRotation, float duration);
    bool IsTapHintPlaying() const { return tapHintPlaying; }
    /// False when the bag cannot be tapped now, or is hinting already.
    bool PlayTapHint();
    void StopTapHint();
    /// A held bag pulses without shaking.
    void FlashBlocked();

    // For the journeys.
    /// The shadow follows a bag that is being carried.
    void MoveTo(const FlatPose& pose);
    void SetBodyAlpha(float alpha) { body.SetBodyAlpha(alpha); }
    void SetShadowAlpha(float alpha) { shadow.SetShadowAlpha(alpha, access, isSelected); }
    void SetShadowShown(bool shown) { shadow.SetShown(shown); }

    // For the authored pile, where a painted picture stands for the bag until it is picked up.
    void ConfigureAuthoredRestPresentation(SpriteRef restSprite, const RestPicture::Placement& placement,
                                           Vec3 pickupWorldPosition, float carryScaleMultiplier);
    void ConfigureAuthoredPickupCue(Color cueColor);
    Sequence AnimateAuthoredRestReveal(SpriteRef nextRestSprite, Vec3 nextRestWorldCenter, Vec3 settleDelta,
                                       float duration);
    void SetBodyAndShadowShown(bool shown);

    SpriteRenderer* BodyRenderer() const { return body.BodyRenderer(); }
    SpriteRenderer* ShadowProxy() const { return shadow.Proxy(); }
    SpriteRenderer* AuthoredRestRenderer() const { return restPicture.Picture(); }
    SpriteRenderer* AuthoredPickupCueRenderer() const { return restPicture.Cue(); }

    void OnDestroy() override { shadow.Destroy(); }

private:
    bool IsInPile() const { return !isSelected && !isRouting; }
    void PickUp();
    void PutDown();
    void SetSettling(bool settling);
    bool CanHint() const { return access.tap && interactionEnabled && IsInPile(); }
    Sequence AnimateTapHint();

    void UpdateHitBox();
    void ApplySortingOffset();
    void UpdateIdleSemanticAppearance();
    void SetAuthoredCarryActive(bool carryActive);
    void UpdateAuthoredPickupCueVisibility();

    BagSpawnData record; // as it was laid out, but for its supports
    FlatPose home;
    BagAccess access;

    BagBody body;
    BagShadow shadow;
    RestPicture restPicture;
    BlockedFlash flash;
    Handle<BoxTrigger2D> hitCollider;

    bool interactionEnabled = true;
    bool isSelected = false;
    bool isRouting = false;
    bool isSettling = false;
    bool tapHintPlaying = false;
    FlatPose tapHintAnchor;
    int settleRevision = 0; // a settle or a hint gives up when this moves on
    int latestSettle = 0;   // the revision that owns isSettling
};

using BagPieces = std::vector<Handle<BagPiece>>;

/// Bags of the same order keep theirs.
BagPieces TopmostFirst(BagPieces bags);

} // namespace ostravel
