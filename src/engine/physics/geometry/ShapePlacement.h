#pragma once

#include "engine/core/Math.h"

namespace ostravel {

/// Where a collider's own units stand in some other frame.
struct ShapePlacement {
    Vec3 position;
    Quat rotation;
    Vec3 scale{1};

    Vec3 Apply(Vec3 point) const { return position + rotation * (scale * point); }
    bool operator==(const ShapePlacement&) const = default;
};

} // namespace ostravel
