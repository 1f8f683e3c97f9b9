#pragma once

#include "engine/core/Math.h"

namespace ostravel {

/// The vector without its vertical part.
inline Vec3 Level(Vec3 v) {
    return {v.x, 0, v.z};
}

} // namespace ostravel
