#pragma once

#include "foundation/BagColorId.h"

namespace ostravel {

/// What has happened to the heap's bags. Tests and diagnostics read it; no rule does.
struct HeapTally {
    int blockedPicks = 0; // presses on a bag that could not be taken
    int CatchCount = 0;
    int ReleaseEventCount = 0; // bags that came free under the finger
    int AcceptedDeliveryCount = 0;
    int OutsideRecoveryCount = 0;
    int UnavailableRouteCount = 0;
    int ServiceCollectedCount = 0;
    BagColorId LastDeliveryColor = BagColorId::Blue;
    float LastDeliveryEntryFraction = 0;
    float LastEarlyNeighborMotion = 0; // the farthest that another bag moved during the last delivered bag's hold
};

} // namespace ostravel
