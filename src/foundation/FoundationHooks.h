#pragma once

#include "engine/host/Engine.h"

namespace ostravel {

/// The start-up hooks of everything in this folder; the folders above add their own.
StartupHooks FoundationHooks();

} // namespace ostravel
