#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Sequence.h"

namespace ostravel {

class PilotBag;
struct ExtractionPlan;

/// The hand and the extra rules of a development mode. The shipped game never calls it.
class DevelopmentPlay {
public:
    virtual ~DevelopmentPlay() = default;

    // In screen pixels, and never during a pause.
    virtual void PointerDown(Vec2 /*point*/) {}
    virtual void PointerMove(Vec2 /*point*/) {}
    virtual void PointerUp(Vec2 /*point*/) {}
    /// Each frame after the pointer has been read; without game feel only while the heap is ready.
    virtual void UpdateHold() {}

    // The likeness mode.
    /// Each frame, ready or not.
    virtual void UpdateLikenessCue() {}
    virtual void ClearLikenessCue(bool /*immediate*/) {}

    // The feel-drag mode.
    /// Before the plans are made anew.
    virtual void RefreshFeelSupportGraph() {}
    virtual void ApplyFeelSupportRule(PilotBag& /*bag*/, ExtractionPlan& /*plan*/) {}
    /// When a delivery leaves only yellow bags and their lane is broken.
    virtual Sequence CollectLikenessYellow() { co_return; }

    // Basic and dense play.
    /// The bag has a way out and can be touched somewhere.
    virtual bool CanTake(PilotBag& /*bag*/) { return false; }
};

} // namespace ostravel
