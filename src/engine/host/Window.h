#pragma once

#include "engine/core/Rect.h"

#include <optional>

struct SDL_Window;

namespace ostravel {

/// The window and its OpenGL ES 3.0 context, which is current while it exists. The game's screen is the largest area
/// of 9:20 in its middle.
class Window {
public:
    /// Without a size it fits the desktop's height. Throws, with a line for the player, when it cannot be had.
    static Window Open(const char* title, std::optional<Vec2i> size);
    /// Only a context, for drawing without a display.
    static Window Offscreen();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    /// The largest area of 9:20 in the middle of that many pixels.
    static Rect ScreenAreaIn(Vec2i pixels);

    Vec2i PixelSize() const;
    Rect ScreenArea() const { return ScreenAreaIn(PixelSize()); }
    /// From the desktop's points, counted from the top left, to the game's screen.
    Vec2 PointToScreen(Vec2 point) const;
    /// The same, from fractions of the window.
    Vec2 FractionToScreen(Vec2 fraction) const;
    void Swap() const;

private:
    Window(const char* title, Vec2i size, unsigned flags);

    SDL_Window* window = nullptr;
    void* context = nullptr;
};

} // namespace ostravel
