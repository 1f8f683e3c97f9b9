#pragma once

#include "engine/core/Math.h"

namespace ostravel {

class ConveyorLane;
class PilotBag;

/// What the hand and the belts tell the game feel: squash and stretch, tactile sounds and the elastic receivers.
class FeelHooks {
public:
    virtual ~FeelHooks() = default;

    /// After every spawn.
    virtual void FeelPresentationInitialize() {}
    virtual void FeelPresentationTick() {}
    virtual void FeelPresentationReset(bool /*preserveEffects*/) {}
    /// A new heap: forget which bags have landed and been swallowed, and shut every receiver at once.
    virtual void FeelPresentationRestart() {}
    /// The finish layer has been disposed of already.
    virtual void FeelPresentationDispose() {}

    virtual void FeelPresentationGrab(PilotBag& /*bag*/) {}
    /// Follows a reset: the bag was caught in the air, so it counts as grabbed and as released.
    virtual void FeelPresentationCaught(PilotBag& /*bag*/) {}
    virtual void FeelPresentationBlocked(PilotBag& /*bag*/, Vec2 /*screenPoint*/) {}
    virtual void FeelPresentationPressure(PilotBag& /*bag*/, PilotBag* /*upper*/, Vec2 /*screenPoint*/) {}
    virtual void FeelPresentationTension(PilotBag& /*bag*/, Vec3 /*direction*/, float /*amount01*/, float /*speed*/) {}
    virtual void FeelPresentationReleased(PilotBag& /*bag*/) {}
    virtual void DirectHaptic() {}
    virtual void FeelPresentationTarget(ConveyorLane* /*lane*/, Vec3 /*targetWorld*/, bool /*valid*/) {}

    virtual void RestoreFeelVisual(PilotBag& /*bag*/) {}
    virtual void FeelPresentationLand(PilotBag& /*bag*/, ConveyorLane& /*lane*/) {}
    virtual void FeelPresentationSwallow(PilotBag& /*bag*/, ConveyorLane& /*lane*/, float /*progress01*/) {}
    /// The broken lane's receiver turns a bag away.
    virtual void FeelPresentationReject(ConveyorLane& /*lane*/) {}
};

} // namespace ostravel
