#pragma once

#include "pilot/PilotFamily.h"

#include <optional>

namespace ostravel {

/// Decides when the broken Yellow lane may be repaired, and repairs it.
class YellowRepair : PilotFamily {
public:
    using PilotFamily::PilotFamily;

    bool CanRepairCurrentHeap() const;
    /// It can be repaired, and neither the menu nor a window that pauses the game is in the way.
    bool CanOfferRepair() const;

    /// Does nothing unless the lane can be repaired.
    void RepairYellow();
    /// The same, and the sign shrinks away for the rest of this heap.
    void RepairWithSign();
    /// For a new heap.
    void Reset() { repairSuccessAt.reset(); }

    /// In unscaled time; none until the sign has been used on this heap.
    std::optional<float> RepairSuccessAt() const { return repairSuccessAt; }

private:
    Sequence RepairRoutine();

    std::optional<float> repairSuccessAt;
};

} // namespace ostravel
