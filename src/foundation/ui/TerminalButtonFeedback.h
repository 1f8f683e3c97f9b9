#pragma once

#include "foundation/ui/PressWatcher.h"

namespace ostravel {

/// Shrinks a face a little while it is pressed, also in a paused game.
class TerminalButtonFeedback final : public PressWatcher {
public:
    void OnFrame() override;
    void OnDisable() override;
};

} // namespace ostravel
