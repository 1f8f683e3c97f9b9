#pragma once

#include "prototype2d/bag/BagPiece.h"

namespace ostravel {

// How a sprite bag comes to the pile, leaves it and goes back to it. All run on game time; scales are multiples of the
// bag's resting size.

/// Hides the bag above its place. The ordinal varies the height.
void PrepareForArrival(BagPiece& bag, int ordinal);
/// The bag stays untouchable afterwards.
Sequence AnimateArrival(Handle<BagPiece> bag, float delay, float duration);
/// The bag is left invisible, not destroyed.
Sequence AnimateDeparture(Handle<BagPiece> bag, float delay, float duration);

Sequence AnimateLift(Handle<BagPiece> bag, float duration);
/// Turns upright on the way.
Sequence AnimateMove(Handle<BagPiece> bag, Vec3 targetPosition, float duration, float targetScaleMultiplier);
Sequence AnimateRoutePhase(Handle<BagPiece> bag, Vec3 targetPosition, Quat targetRotation, float duration,
                           float targetScaleMultiplier);
Sequence AnimateReceiverSwallow(Handle<BagPiece> bag, Vec3 targetPosition, Quat targetRotation, float duration);
/// Back to its place, where it is let go and can be taken again.
Sequence AnimateReturn(Handle<BagPiece> bag, float duration);

} // namespace ostravel
