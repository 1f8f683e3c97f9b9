#pragma once

#include "prototype2d/bag/BagPiece.h"

namespace ostravel {

/// What keeps the prototype's pointer, hints and sequences out of one another's way.
struct PlayState {
    bool inputLocked = false;      // a sequence owns the pile
    int activeRouteAnimations = 0; // bags between the platform and their receivers
    Handle<BagPiece> heldBag;
    bool isDragging = false;

    /// The whole pile may be finished or replaced.
    bool IsAtRest() const { return !inputLocked && activeRouteAnimations == 0; }
    bool IsHandBusy() const { return heldBag || isDragging; }
};

} // namespace ostravel
