/*
 * Runs one lane from dock to receiver. Configure poses the object, places the anchors and has one
 * of three assemblies build the artwork into `parts`, which the other methods then work on.
 * `operational` decides whether the belt moves and which look applies; Repair switches it on and
 * ResetMaintenanceForNewCycle off again. `repairInProgress` and `feedbackInProgress` keep the
 * regular visuals from overwriting a running animation.
 */
#include "hall/ConveyorLane.h"

#include "engine/core/ScopeExit.h"
#include "foundation/AdGamePause.h"
#include "hall/ConveyorLayout.h"
#include "hall/ShapeLayer.h"
#include "hall/lane/AssemblyTier.h"
#include "hall/lane/LaneAnimations.h"
#include "hall/lane/MasterTier.h"
#include "hall/lane/ModularTier.h"

namespace ostravel {
namespace {

constexpr float TravelEndInset = 0.16f; // from the receiver
constexpr float DropAcceptanceWidth = 1.7f;
constexpr float DropAcceptanceDepth = 1.35f; // up the lane from the dock
constexpr float DropAcceptanceSlack = 0.17f; // beyond either end of that
constexpr float ToolboxLingerSeconds = 0.12f;

} // namespace

void ConveyorLane::Configure(const ConveyorLaneConfiguration& configuration) {
    colorId = configuration.Color;
    operational = configuration.StartsOperational;
    artwork = LaneArtwork::Load(colorId);

    const Vec2 course = configuration.ReceiverPoint - configuration.DockPoint;
    const float length = Length(course);
    SceneObject& lane = Object();
    // The lane's own y axis runs along the course, so anchors need only a distance: on a course of
    // 3, the receiver is at 3 and the travel end at 2.84. Dock and receiver must differ, as their
    // difference gives the direction.
    lane.SetPose(Vec3(configuration.DockPoint, 0), Euler(0, 0, ConveyorLayout::DirectionRotation(Normalized(course))));
    lane.SetLocalScale(1);

    parts.visualRoot = lane.CreateChild("Visual Root");
    parts.colors = LaneColors(RidazorPalette::ForLane(colorId));
    dockingAnchor = CreateAnchor(lane, "Docking Anchor", {0, 0});
    receiverAnchor = CreateAnchor(lane, "Receiver Anchor", {0, length});
    travelEndAnchor = CreateAnchor(lane, "Travel End Anchor", {0, length - TravelEndInset});
    CreateDropHitArea();

    const LaneSite site{lane, configuration, artwork, length, parts};
    // The order matters: a lane that answers yes to both questions gets the common master artwork.
    if (UsesCommonMasterArtwork())
        CreateV9ProductionAssembly(site);
    else if (UsesProductionArtwork())
        CreateV2ProductionAssembly(site);
    else
        CreateModularAssembly(site);
    ApplyOperationalVisuals();
}

void ConveyorLane::CreateDropHitArea() {
    SceneObject& area = CreateAnchor(Object(), "Finger Hit Area", {0, DropAcceptanceDepth / 2});
    // Centred at 0.675 and 1.69 deep, it spans from 0.17 behind the dock to 1.52 up the lane.
    dropHitArea = area.Add<BoxTrigger2D>(Vec2(DropAcceptanceWidth, DropAcceptanceDepth + 2 * DropAcceptanceSlack));
}

// Falls back on the lane's own position while the anchor doesn't exist.
Vec3 ConveyorLane::PositionOf(const Handle<SceneObject>& anchor) const {
    return (anchor ? *anchor : Object()).Position();
}

bool ConveyorLane::ContainsDropPoint(Vec3 worldPoint) const {
    return dropHitArea && dropHitArea->Contains(worldPoint);
}

// Stops answering as soon as the lane works, although the toolbox stays in view a little longer.
bool ConveyorLane::ContainsToolboxPoint(Vec3 worldPoint) const {
    return !operational && parts.toolboxHitArea && parts.toolboxHitArea->Contains(worldPoint);
}

bool ConveyorLane::IsBridgeVisible() const {
    return parts.bridgeRoot && parts.bridgeRoot->IsActiveSelf();
}

bool ConveyorLane::IsToolboxVisible() const {
    return parts.toolboxVisualRoot && parts.toolboxVisualRoot->IsActiveSelf();
}

bool ConveyorLane::IsBrokenThroatInsertVisible() const {
    return parts.brokenThroatInsertRenderer && parts.brokenThroatInsertRenderer->Object().IsActiveSelf();
}

Sequence ConveyorLane::Repair() {
    // Does nothing on a lane that works, is already being repaired or has no bridge to reveal.
    if (operational || repairInProgress || !parts.bridgeRoot) co_return;
    const Handle<ConveyorLane> self(this); // the sequence belongs to its caller, and may outlive the lane

    repairInProgress = true;
    co_await NodToolbox(parts.toolboxVisualRoot);
    co_await RevealBridge(self->artwork, self->parts);

    // Cleared before the visuals are applied, because they leave the broken throat insert alone
    // during a repair and it would stay in view.
    self->repairInProgress = false;
    self->operational = true;
    self->ApplyOperationalVisuals();
    co_await WaitSeconds(ToolboxLingerSeconds);
    co_await PutToolboxAway(self->parts.toolboxVisualRoot);
}

void ConveyorLane::ResetMaintenanceForNewCycle() {
    if (!IsMaintenanceLane()) return;
    repairInProgress = false;
    operational = false;
    UndoRepair(parts);
    ApplyOperationalVisuals();
}

Sequence ConveyorLane::FlashRejected() {
    const Handle<ConveyorLane> self(this);
    feedbackInProgress = true;
    // Also runs if the sequence is destroyed halfway, so the flag doesn't stay set. The handle is
    // checked first, since the lane may be gone by then.
    const ScopeExit finish([&] {
        if (!self) return;
        feedbackInProgress = false;
        ApplyOperationalVisuals();
    });
    co_await PulseRed(parts);
}

void ConveyorLane::ApplyOperationalVisuals() {
    parts.colors.Apply(operational);
    if (parts.statusLight)
        parts.statusLight->SetColor(operational ? parts.colors.LaneColor() : RidazorPalette::Hex("394650"));
    // During a repair the insert belongs to the bridge's animation.
    if (parts.brokenThroatInsertRenderer && !repairInProgress)
        parts.brokenThroatInsertRenderer->Object().SetActive(!operational);
    if (parts.toolboxCase) parts.toolboxCase->SetColor(Color::White);
}

void ConveyorLane::SetBeltMotionPhaseForPreflight(float phase) {
    parts.motion.ApplyBeltMotionPhase(phase);
}

void ConveyorLane::OnFrame() {
    // A lane out of order keeps its rollers still and its light as last applied.
    if (!operational) return;
    AnimateRollers();
    if (parts.statusLight && !feedbackInProgress) PulseStatusLight();
}

void ConveyorLane::AnimateRollers() {
    // Worked out from the clock and not summed up by frame, so a long frame leaves no lag and
    // working lanes stay in step.
    parts.motion.ApplyBeltMotionPhase(BeltMotion::RollerSpeed * AdGamePause::UnscaledTime());
}

void ConveyorLane::PulseStatusLight() {
    // One pulse takes about 2.9 seconds, lightening by 0 to 0.18; the colour id shifts it so that
    // lanes of different colours don't pulse together.
    const float wave = std::sin(2.2f * AdGamePause::UnscaledTime() + static_cast<float>(colorId));
    parts.statusLight->SetColor(RidazorPalette::Lighten(parts.colors.LaneColor(), 0.18f * (0.5f + 0.5f * wave)));
}

} // namespace ostravel
