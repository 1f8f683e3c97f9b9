#pragma once

#include "pilot/PilotFamily.h"
#include "pilot/hooks/GuidanceHooks.h"
#include "presentation/guidance/ContourCues.h"
#include "presentation/guidance/StallWatch.h"

namespace ostravel {

/// Keeps the shipped game's hint in step with the hand, and passes on what the contours need to know.
class GuidanceHints final : public GuidanceHooks, PilotFamily {
public:
    GuidanceHints(const PilotContext& context, StallWatch& stall, ContourCues& contours)
        : PilotFamily(context), stall(stall), contours(contours) {}

    void ClarityReset() override;
    /// For a moment and a half; then the idle hint comes back.
    void ClarityTell(std::string_view message, PilotBag* bag) override;
    void ClarityIdle() override;
    void ClarityHeld() override;
    void ClarityBeginPress() override;
    void ClarityForgetEdge() override { stall.ForgetEdge(); }
    void ClarityClearTap() { hold.taps.Forget(); }

    void FinishFreezeIdleCues() override { contours.FinishFreezeIdleCues(); }
    void FinishClearOwnedCue(PilotBag& bag) override { contours.FinishClearOwnedCue(bag); }
    void FinishHideContour(PilotBag& bag) override { contours.Hide(bag); }
    void FinishResetContours() override { contours.Reset(); }

private:
    void ForgetMessage();

    StallWatch& stall;
    ContourCues& contours;
    std::optional<float> clarityMessageUntil; // on the pause clock
    Handle<PilotBag> clarityMessageBag;
};

} // namespace ostravel
