#pragma once

#include "prototype2d/play/PlayerMoves.h"

namespace ostravel {

/// Turns the finger or the mouse into taps and drags of sprite bags.
class BagPointer {
public:
    BagPointer(PlayState& state, const LaneRow& lanes, TapHints& hints, PlayerMoves& moves)
        : state(state), lanes(lanes), hints(hints), moves(moves) {}

    /// Once a frame while the input is not locked.
    void Poll(const Camera& camera);

    /// A bag that may be taken wins over one above it that may not.
    static BagPiece* PickBagAt(Vec3 world);

private:
    void HandlePointerPressed(Vec2 screen, Vec3 world);
    void HandlePointerHeld(Vec2 screen, Vec3 world);
    void HandlePointerReleased(Vec3 world);
    BagPiece& LetGo();

    PlayState& state;
    const LaneRow& lanes;
    TapHints& hints;
    PlayerMoves& moves;

    Vec2 pointerPressScreen;
    Vec3 pointerPreviousWorld;
    Vec3 pointerGrabOffset;
    bool pointerClaimedByToolbox = false;
};

} // namespace ostravel
