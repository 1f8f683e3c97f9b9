#pragma once

#include "engine/core/Math.h"

namespace ostravel {

/// A box anywhere in the world.
struct OrientedBox {
    Vec3 center;
    Vec3 halfExtents;
    Quat rotation;
};

} // namespace ostravel
