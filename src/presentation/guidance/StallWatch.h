#pragma once

#include "pilot/PilotFamily.h"

namespace ostravel {

/// Notices when the held bag lags behind the finger, and looks for a side on which it could still come out. Times are
/// on the pause clock.
class StallWatch : PilotFamily {
public:
    using PilotFamily::PilotFamily;

    /// Pixels between the held bag and where the finger wants it; 0 with nothing held.
    float GripScreenError() const;
    bool IsLagging() const;
    /// For each frame in which it lags. True when it has looked for an edge anew.
    bool Probe();
    /// It has lagged for long enough to be told.
    bool IsStalled() const;
    bool HasOpenEdge() const { return SquaredLength(clarityEdge) > 0.001f; }
    /// A short way that the bag can go, or zero.
    Vec3 OpenEdge() const { return clarityEdge; }
    /// The best of eight: one from which it could be lifted, and then the one nearest to where the finger pulls.
    Vec3 ClarityFindOpenEdge(const PilotBag& bag) const;

    void ForgetEdge() { clarityEdge = {}; }
    void EndStall();
    /// Also allows the next probe at once.
    void Reset();

private:
    std::optional<float> clarityStalledSince;
    float clarityProbeAt = 0;
    Vec3 clarityEdge;
};

} // namespace ostravel
