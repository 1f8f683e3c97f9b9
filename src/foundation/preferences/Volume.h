#pragma once

#include "engine/core/Math.h"

namespace ostravel {

/// Any number as a volume in 0..1.
inline float CleanVolume(float value, float fallback) {
    return std::isfinite(value) ? Clamp01(value) : fallback;
}

} // namespace ostravel
