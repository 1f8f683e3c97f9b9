#pragma once

#include <string_view>

namespace ostravel {

class PilotBag;

/// What the shipped hand tells the timed hints and the bags' contours.
class GuidanceHooks {
public:
    virtual ~GuidanceHooks() = default;

    virtual void ClarityReset() {}
    virtual void ClarityTell(std::string_view /*message*/, PilotBag* /*bag*/) {}
    /// Each frame with nothing held.
    virtual void ClarityIdle() {}
    /// Each frame of a hold.
    virtual void ClarityHeld() {}
    /// A press has taken a bag: forget the open edge, the message's bag, the stall and the time of the next probe.
    virtual void ClarityBeginPress() {}
    virtual void ClarityForgetEdge() {}

    virtual void FinishFreezeIdleCues() {}
    virtual void FinishClearOwnedCue(PilotBag& /*bag*/) {}
    /// Keeps the bag's timing.
    virtual void FinishHideContour(PilotBag& /*bag*/) {}
    /// A new heap: hide and forget every contour and every timing.
    virtual void FinishResetContours() {}
};

} // namespace ostravel
