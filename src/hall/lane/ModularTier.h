#pragma once

#include "hall/lane/LaneSite.h"

namespace ostravel {

/// Builds the lane from a coupler, belt segments and a receiver: the legacy pictures if all three are packaged, and
/// shapes otherwise.
void CreateModularAssembly(const LaneSite& site);

} // namespace ostravel
