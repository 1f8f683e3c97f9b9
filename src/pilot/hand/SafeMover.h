#pragma once

#include "pilot/hand/SafeDetour.h"

namespace ostravel {

/// Carries the held bag toward a point without ever passing it through anything.
class SafeMover : PilotFamily {
public:
    SafeMover(const PilotContext& context, SafeDetour& detour) : PilotFamily(context), detour(detour) {}

    /// One frame's worth; false when the bag is blocked.
    bool FeelMoveSafely(Vec3 target);
    /// The same along a way that is known to be clear.
    void MoveUnswept(Vec3 target);

private:
    void Place(PilotBag& bag, Vec3 position);
    void ReportBlocked(const PilotBag& bag, Vec3 next, Vec3 stepTarget);

    SafeDetour& detour;
};

} // namespace ostravel
