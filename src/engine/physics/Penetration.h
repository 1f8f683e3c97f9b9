#pragma once

#include "engine/core/Math.h"

namespace ostravel {

/// How far one shape lies in another.
struct Penetration {
    Vec3 direction; // in which the first shape gets out
    float depth = 0;
};

} // namespace ostravel
