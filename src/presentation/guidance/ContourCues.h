#pragma once

#include "pilot/PilotFamily.h"
#include "presentation/guidance/BagSoftContour.h"

namespace ostravel {

class AirTraffic;
class FinishLayer;
class GripRules;
class StallWatch;

/// Decides which bags wear a contour: those that a double tap would send to a working lane, and the one under the
/// finger. Times are on the pause clock.
class ContourCues : PilotFamily {
public:
    static constexpr Color ClarityFree{0.64f, 0.81f, 0.94f, 0.92f};
    static constexpr Color ClarityWarm{1, 0.78f, 0.43f, 0.86f}; // stuck, or its lane is closed

    ContourCues(const PilotContext& context, const AirTraffic& air, GripRules& grip, FinishLayer& finish,
                const StallWatch& stall)
        : PilotFamily(context), air(air), grip(grip), finish(finish), stall(stall) {}

    /// Every frame; it looks at the heap ten times a second.
    void DirectAvailabilityGlow();
    /// Every cue waits its full time again before it changes.
    void FinishFreezeIdleCues();
    void FinishClearOwnedCue(PilotBag& bag);
    void Hide(PilotBag& bag);
    void Reset();

    /// None until the bag has been looked at.
    BagSoftContour* ContourOf(PilotBag& bag) const;
    bool IsContourVisible(PilotBag& bag) const;

private:
    struct IdleCueTiming {
        std::optional<float> QuietSince;
        std::optional<float> CandidateSince;
        bool Candidate = false;
    };

    void FinishContours();
    BagSoftContour& EnsureContour(PilotBag& bag);
    bool LiesInReadyHeap(PilotBag& bag) const;
    void ShowHeld(const PilotBag& bag, BagSoftContour& contour) const;
    void ShowIdle(PilotBag& bag, BagSoftContour& contour);
    bool FinishStableIdleCue(PilotBag& bag, bool currentlyVisible);

    const AirTraffic& air;
    GripRules& grip;
    FinishLayer& finish;
    const StallWatch& stall;
    std::map<Handle<PilotBag>, IdleCueTiming> idleCueTimings;
    std::map<Handle<PilotBag>, Handle<BagSoftContour>> finishContours;
    float directGlowAt = 0;
};

} // namespace ostravel
