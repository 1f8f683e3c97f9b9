#pragma once

#include "prototype2d/play/LocalSettle.h"
#include "prototype2d/play/PileCycle.h"

namespace ostravel {

/// What follows from a player's move: a bag's ride to its receiver, its way back when it is refused, and the repair of
/// the Yellow lane. Rides run side by side; the others lock the input.
class PlayerMoves {
public:
    PlayerMoves(Component& host, PlayState& state, SpritePile& pile, const LaneRow& lanes, PileEligibility& eligibility,
                TapHints& hints, PileCycle& cycle)
        : host(host), state(state), pile(pile), lanes(lanes), eligibility(eligibility), hints(hints), cycle(cycle) {}

    /// The bag rides the lane when that is its own and works. Otherwise, and without a lane, it goes back.
    void Drop(BagPiece& bag, ConveyorLane* lane);
    void HandleTap(BagPiece& bag);
    void StartRepair() { host.Run(RepairYellowLane()); }

    const LocalSettle& Settle() const { return settle; }

private:
    Sequence RouteBag(Handle<BagPiece> bag, Handle<ConveyorLane> lane);
    Sequence SettleAndHint(int removedId, Vec3 removedPosition);
    Sequence ReturnRejectedBag(Handle<BagPiece> bag, Handle<ConveyorLane> targetLane);
    Sequence ReturnWithBlockedFeedback(Handle<BagPiece> bag, float duration);
    Sequence RepairYellowLane();
    void Unlock();

    Component& host;
    PlayState& state;
    SpritePile& pile;
    const LaneRow& lanes;
    PileEligibility& eligibility;
    TapHints& hints;
    PileCycle& cycle;
    LocalSettle settle{pile};
};

} // namespace ostravel
