#pragma once

#include "engine/core/Math.h"

#include <vector>

namespace ostravel {

enum class ExtractionState {
    Blocked,  // no comfortable grip, or no way out
    Tap,      // it can be lifted straight out
    DragOnly, // it must be pulled out first
};

/// One bag's way out of the heap.
struct ExtractionPlan {
    ExtractionState State = ExtractionState::Blocked;
    bool HasComfortableGrip = false;
    std::vector<Vec3> Points; // from where the bag lies up to the carry plane; none when it is blocked
    Vec2 PickPoint;           // screen pixels; where the grip is comfortable
};

} // namespace ostravel
