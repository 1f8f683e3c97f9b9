#pragma once

#include "pilot/belts/BeltTraffic.h"
#include "pilot/hooks/FeelHooks.h"
#include "presentation/feel/FeelReceiver.h"
#include "presentation/feel/FeelVisual.h"
#include "presentation/feel/SurfaceAdjustment.h"
#include "presentation/guidance/TouchCues.h"

#include <set>

namespace ostravel {

class ContourCues;
class TactileAudio;

/// Turns what the hand and the belts do with a bag into squash, sound, cues and bulging receivers. In a mode without
/// game feel it does nothing.
class FeelPresentation final : public FeelHooks, PilotFamily {
public:
    FeelPresentation(const PilotContext& context, const BeltTraffic& belts, const DropTargets& targets,
                     TactileAudio& audio, ContourCues& contours)
        : PilotFamily(context), belts(belts), audio(audio), contours(contours), cues(context, targets),
          surface(context) {}

    void FeelPresentationInitialize() override;
    void FeelPresentationTick() override;
    void FeelPresentationReset(bool preserveEffects) override;
    void FeelPresentationRestart() override;
    void FeelPresentationDispose() override;

    void FeelPresentationGrab(PilotBag& bag) override;
    void FeelPresentationCaught(PilotBag& bag) override;
    void FeelPresentationBlocked(PilotBag& bag, Vec2 screenPoint) override;
    void FeelPresentationPressure(PilotBag& bag, PilotBag* upper, Vec2 screenPoint) override;
    void FeelPresentationTension(PilotBag& bag, Vec3 direction, float amount01, float speed) override;
    void FeelPresentationReleased(PilotBag& bag) override;
    void DirectHaptic() override;
    void FeelPresentationTarget(ConveyorLane* lane, Vec3 targetWorld, bool valid) override;

    void RestoreFeelVisual(PilotBag& bag) override;
    void FeelPresentationLand(PilotBag& bag, ConveyorLane& lane) override;
    void FeelPresentationSwallow(PilotBag& bag, ConveyorLane& lane, float progress01) override;
    void FeelPresentationReject(ConveyorLane& lane) override;

    /// None for a lane whose art has no receiver of its own.
    FeelReceiver* ReceiverOf(const ConveyorLane& lane);
    GameFeelCueGraphic* Overlay() const { return cues.FeelGraphic(); }

private:
    /// False in a mode that has no game feel, and before there is a camera.
    bool EnsureBuilt();
    void BuildReceivers();
    void ShutReceivers();
    FeelVisual* FindVisual(PilotBag* bag);
    FeelVisual* GetFeelVisual(PilotBag& bag);
    /// The grabbed bag's, until that is free.
    FeelVisual* PulledVisual();
    bool Accepts(const ConveyorLane& lane, const PilotBag& bag) const;
    void ForgetGrab();

    const BeltTraffic& belts;
    TactileAudio& audio;
    ContourCues& contours;
    TouchCues cues;
    SurfaceAdjustment surface;
    std::map<Handle<PilotBag>, FeelVisual> feelVisuals;
    std::map<BagColorId, FeelReceiver> feelReceivers;
    std::set<Handle<PilotBag>> feelSwallowed; // whose sound has been played
    std::set<Handle<PilotBag>> feelLanded;    // likewise
    Handle<PilotBag> feelGrabbed;
};

} // namespace ostravel
