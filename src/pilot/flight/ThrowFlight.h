#pragma once

#include "engine/core/Math.h"

namespace ostravel {

class ConveyorLane;

/// A thrown bag's flight, from the release until its outcome is known.
struct ThrowFlight {
    float Started = 0;         // on the pause clock
    float Bottom = 0;          // the bag's lowest height at the last look
    float MaximumVelocity = 0; // the body's speed cap before the throw
    float ReleaseSpeed = 0;    // horizontal
    bool Impact = false;
    bool BeltTop = false; // the impact was on top of the belt of `Lane`
    bool Assisted = false;
    ConveyorLane* Lane = nullptr;
    Vec3 PreviousPosition;
    Vec3 ReleaseVelocity;
};

} // namespace ostravel
