#pragma once

#include "hall/lane/LaneSite.h"

namespace ostravel {

/// Builds the lane from one picture of the whole of it, with a glow and a collar that joins it to the platform.
void CreateV2ProductionAssembly(const LaneSite& site);

} // namespace ostravel
