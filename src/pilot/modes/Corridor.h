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
    /// The finger is taking the bag back over ground that it has covered. That way needs no sweep, and would fail one:
    /// bags at rest lie a hair deep in each other, so the bag could never get back into its place.
    bool IsRetracing(const ExtractionPlan& plan, Vec3 position) const {
        // Past the last leg there is no target to ask for.
        if (!OnFirstLeg()) return false;
        const Vec3 back = Target(plan) - position;
        return Dot(Normalized(back), Normalized(plan.Points[0] - plan.Points[1])) > 0.9999f;
    }
    /// True when that was the last leg.
    bool EndLeg(const ExtractionPlan& plan) { return ++corridorSegment == std::ssize(plan.Points); }

    float pullFraction = 0;  // of the first leg
    int corridorSegment = 1; // the index of the plan's point that ends the current leg
};

} // namespace ostravel
