#pragma once

#include "engine/ui/Affine2.h"

namespace ostravel {

/// Where a rectangle of a canvas has come to lie.
struct UiPlacement {
    Rect rect;            // canvas units, about its pivot
    Affine2 toScreen;     // from there to pixels
    float pixelScale = 1; // the canvas's pixels per unit

    bool Contains(Vec2 screenPoint) const { return rect.Contains(toScreen.Undo(screenPoint)); }
    bool operator==(const UiPlacement&) const = default;
};

} // namespace ostravel
