#pragma once

#include "pilot/PilotFamily.h"

namespace ostravel {

/// A film of the heap during a feel-drag hold, so that a refused bag can be rewound.
class HoldHistory : PilotFamily {
public:
    using PilotFamily::PilotFamily;

    /// Starts anew with the bags of the hold's snapshot.
    void Begin();
    /// Unless forced, only now and then, and only when something has moved.
    void RecordFeelFrame(bool force);
    void Clear();

    int FrameCount() const { return static_cast<int>(feelHistory.size()); }
    const std::vector<Handle<PilotBag>>& Owners() const { return feelHistoryOwners; }
    /// Poses every bag as it was at that share of the film, which must have a frame.
    void Show(float share) const;

private:
    struct FeelFrame {
        std::vector<Vec3> Positions; // one for each owner
        std::vector<Quat> Rotations;
    };

    bool HasMoved() const;
    void Thin();

    std::vector<FeelFrame> feelHistory;
    std::vector<Handle<PilotBag>> feelHistoryOwners;
    float feelLastRecordTime = 0;
};

} // namespace ostravel
