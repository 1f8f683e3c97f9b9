#pragma once

#include "engine/core/Rect.h"

namespace ostravel {

/// Where the prototype's panels lie, in pixels from the top left of the screen.
struct SliceHudLayout {
    /// The safe area is given as the screen reports it, from the bottom left. All sizes follow the unit.
    static SliceHudLayout Calculate(int screenWidth, int screenHeight, Rect safeArea, float unit);

    Rect Status;
    Rect RestartButton;
    Rect Hint;
};

} // namespace ostravel
