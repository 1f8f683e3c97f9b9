#pragma once

#include "engine/render/Graphics.h"

namespace ostravel {

/// The most that is asked of the device, whatever a pipeline wants.
struct DeviceLimits {
    /// Of the current context.
    static DeviceLimits For(Graphics::Quality quality);

    bool hdr = false;
    int samples = 1;
    int shadowMapSize = 512;
    int shadowTaps = 2; // along each side of the filter
};

} // namespace ostravel
