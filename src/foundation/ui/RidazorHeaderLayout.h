#pragma once

#include "engine/core/Rect.h"

namespace ostravel {

/// The header that the menu and the game share. `size` is the screen in pixels; the safe area and the results are
/// fractions of it, y up.
class RidazorHeaderLayout {
public:
    /// Pixels per unit of a design 360 units wide, at least 1.
    static float Unit(Vec2 size);
    /// A square button; slot 0 is the rightmost.
    static Rect Area(int slot, Vec2 size, const Rect& safe);
    static Rect CounterArea(Vec2 size, const Rect& safe);
    /// The button of that slot, level with the counter.
    static Rect GameplayArea(int slot, Vec2 size, const Rect& safe);
};

} // namespace ostravel
