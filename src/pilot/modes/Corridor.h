#pragma once

#include "pilot/heap/ExtractionPlan.h"

namespace ostravel {

/// How far a held bag has got along its plan. The finger drives the first leg; the others follow by themselves.
struct Corridor {
    /// Where the bag should head now.
    Vec3 Target(const ExtractionPlan& plan) const {
        return OnFirstLeg() ? Lerp(plan.Points[0], plan.Points[1], pullFraction) : LegEnd(plan);
    }
    Vec3 LegEnd(const ExtractionPlan& plan) const { return plan.Points[corridorSegment]; }
    bool OnFirstLeg() const { return corridorSegment == 1; }
    /// True when that was the last leg.
    bool EndLeg(const ExtractionPlan& plan) { return ++corridorSegment == std::ssize(plan.Points); }

    float pullFraction = 0;  // of the first leg
    int corridorSegment = 1; // the index of the plan's point that ends the current leg
};

} // namespace ostravel
