#pragma once

#include "prototype2d/play/LaneRow.h"
#include "prototype2d/play/SpritePile.h"

namespace ostravel {

/// Decides which bags may be taken from how much of each the bags above it cover. When that leaves nothing that could
/// be delivered, it opens the topmost such bag anyway.
class PileEligibility {
public:
    static constexpr float TapCoverageThreshold = 0.12f;
    static constexpr float DragCoverageThreshold = 0.48f;

    PileEligibility(SpritePile& pile, const LaneRow& lanes) : pile(pile), lanes(lanes) {}

    /// After a change of the pile. Returns the bags that have just become tappable.
    BagPieces RefreshEligibility();
    /// 0 to 1. What two bags both cover counts twice.
    float EstimateCoverage(const BagPiece& candidate) const;

private:
    /// None while a bag that can be delivered is free.
    Handle<BagPiece> FindDeadlockBreaker() const;

    SpritePile& pile;
    const LaneRow& lanes;
};

} // namespace ostravel
