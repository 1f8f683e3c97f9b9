#pragma once

#include "engine/core/Rect.h"

namespace ostravel {

/// The game's screen, in pixels.
class Screen {
public:
    static Vec2 Size();
    static int Width();
    static int Height();
    /// What no notch or system bar covers, from the bottom left.
    static Rect SafeArea();
    /// Samples a pixel asked of the window's own surface.
    static int Samples();
    static void SetSamples(int samples);
    /// Asks the device to hold the screen upright. A desktop window keeps whatever shape it has.
    static void RequestPortrait();
    static bool IsPortraitRequested();

    // For the window and the tests.
    /// Also makes the whole screen safe.
    static void Resize(Vec2i size);
    static void SetSafeArea(Rect area);
};

} // namespace ostravel
