#pragma once

#include "engine/scene/Component.h"
#include "hall/ConveyorLaneConfiguration.h"
#include "hall/lane/LaneArtwork.h"
#include "hall/lane/LaneParts.h"

namespace ostravel {

/// One coloured conveyor, from its dock at the platform up to its receiver. It draws itself, runs its belt and knows
/// whether it works; it never touches a bag. The Yellow one breaks down with every heap.
class ConveyorLane final : public Component {
public:
    /// Once, while the lane's parent still stands unturned at the world's origin.
    void Configure(const ConveyorLaneConfiguration& configuration);

    BagColorId ColorId() const { return colorId; }
    bool IsOperational() const { return operational; }
    bool IsMaintenanceLane() const { return colorId == BagColorId::Yellow; }

    // In the world.
    Vec3 DockPoint() const { return PositionOf(dockingAnchor); }
    Vec3 ReceiverPoint() const { return PositionOf(receiverAnchor); }
    Vec3 TravelEnd() const { return PositionOf(travelEndAnchor); }

    // For a flat view: z is ignored.
    bool ContainsDropPoint(Vec3 worldPoint) const;
    /// Never while the lane works.
    bool ContainsToolboxPoint(Vec3 worldPoint) const;

    /// Ends at once unless the lane is broken and nobody is repairing it. The lane works a little before the end.
    Sequence Repair();
    /// Breaks the maintenance lane again. Stop a running repair first.
    void ResetMaintenanceForNewCycle();
    /// A short red pulse for a bag that the lane will not take.
    Sequence FlashRejected();
    /// Poses the belt for a still picture, whether or not the lane works.
    void SetBeltMotionPhaseForPreflight(float phase);

    bool IsRepairInProgress() const { return repairInProgress; }
    bool HasRuntimeStructure() const { return static_cast<bool>(parts.visualRoot); }
    bool UsesCommonMasterArtwork() const { return artwork.UsesCommonMasterArtwork(); }
    bool UsesProductionArtwork() const { return artwork.UsesProductionArtwork(); }
    bool IsBridgeVisible() const;
    bool IsToolboxVisible() const;
    bool IsBrokenThroatInsertVisible() const;

    // None where the lane's tier of art has no such part.
    SpriteRenderer* FixedReceiverRenderer() const { return parts.fixedReceiverRenderer.Get(); }
    SpriteRenderer* BrokenThroatInsertRenderer() const { return parts.brokenThroatInsertRenderer.Get(); }
    SpriteRenderer* IntegratedLowerTurnRenderer() const { return parts.integratedLowerTurnRenderer.Get(); }
    SpriteRenderer* StraightLowerNeckRenderer() const { return IntegratedLowerTurnRenderer(); }
    SpriteRenderer* SpanFrameRenderer() const { return parts.spanFrameRenderer.Get(); }
    SpriteRenderer* BeltSurfaceRenderer() const { return parts.beltSurfaceRenderer.Get(); }
    SpriteRenderer* PlatformInterfaceConnector() const { return parts.platformInterfaceConnector.Get(); }
    SpriteRenderer* ToolboxRenderer() const { return parts.toolboxCase.Get(); }
    SceneObject* CompleteSpanVisual() const { return parts.completeSpanVisualRoot.Get(); }
    SceneObject* DockingAnchor() const { return dockingAnchor.Get(); }
    SceneObject* ReceiverAnchor() const { return receiverAnchor.Get(); }
    SceneObject* TravelEndAnchor() const { return travelEndAnchor.Get(); }
    BoxTrigger2D* FingerHitArea() const { return dropHitArea.Get(); }
    CircleTrigger2D* ToolboxHitArea() const { return parts.toolboxHitArea.Get(); }

    void OnFrame() override;

private:
    Vec3 PositionOf(const Handle<SceneObject>& anchor) const;
    void CreateDropHitArea();
    void ApplyOperationalVisuals();
    void AnimateRollers();
    void PulseStatusLight();

    BagColorId colorId = BagColorId::Blue;
    bool operational = false;
    bool repairInProgress = false;
    bool feedbackInProgress = false;

    LaneArtwork artwork;
    LaneParts parts;
    Handle<SceneObject> dockingAnchor;
    Handle<SceneObject> receiverAnchor;
    Handle<SceneObject> travelEndAnchor;
    Handle<BoxTrigger2D> dropHitArea;
};

} // namespace ostravel
