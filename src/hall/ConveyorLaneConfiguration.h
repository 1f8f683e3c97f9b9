#pragma once

#include "engine/core/Math.h"
#include "foundation/BagColorId.h"

namespace ostravel {

/// One lane before it is built. Its points lie in the plane of the hall's art.
struct ConveyorLaneConfiguration {
    BagColorId Color = BagColorId::Blue;
    Vec2 DockPoint;
    Vec2 ReceiverPoint;
    bool StartsOperational = true;

    constexpr bool IsMaintenanceLane() const { return Color == BagColorId::Yellow; }
    bool operator==(const ConveyorLaneConfiguration&) const = default;
};

} // namespace ostravel
