#pragma once

#include "hall/lane/LaneSite.h"

namespace ostravel {

/// Builds the lane as it ships: an upright receiver, and a span with a scrolling belt.
void CreateV9ProductionAssembly(const LaneSite& site);

} // namespace ostravel
