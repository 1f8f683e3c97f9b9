#pragma once

#include "foundation/ui/PressWatcher.h"

namespace ostravel {

/// Only reports the press; the menu animates its button itself.
class StartupButtonPress final : public PressWatcher {};

} // namespace ostravel
