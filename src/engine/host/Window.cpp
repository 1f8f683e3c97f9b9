/*
 * Opens an SDL window with an OpenGL ES 3.0 context and fits a 9 by 20 screen area into the middle
 * of its drawable. Hints are set before video starts, since SDL picks its driver then. Positions
 * go from window points to fractions of the window, and from there to pixels counted from the
 * screen area's bottom left.
 */
#include "engine/host/Window.h"

#include "engine/core/InvalidOperation.h"

#include <SDL.h>

namespace ostravel {
namespace {

constexpr Vec2 ScreenShape{9, 20};
constexpr Vec2i SmallestSize{135, 300};
constexpr float DesktopShare = 0.9f; // leaves room for the title bar

void StartVideo() {
    // Without these two, SDL could send one press both as a finger and as a mouse event, and the
    // main loop takes both kinds.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // The click that gives the window focus also arrives as a press.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw InvalidOperation(std::string("There is no display: ") + SDL_GetError());
}

/// Left to itself SDL falls back on drivers that show nothing, and Wayland complains aloud where it is not set up.
const char* VisibleDrivers() {
    return SDL_getenv("XDG_RUNTIME_DIR") ? "x11,wayland,kmsdrm" : "x11,kmsdrm";
}

Vec2i SizeForDesktop() {
    SDL_Rect desktop{0, 0, 1920, 1000};
    SDL_GetDisplayUsableBounds(0, &desktop);
    // Rounds down to a whole multiple of the shape: a usable height of 1040 gives 936 / 20 = 46.8,
    // so 46, and a window of 414 by 920.
    return ScreenShape * std::floor(static_cast<float>(desktop.h) * DesktopShare / ScreenShape.y);
}

} // namespace

Window Window::Open(const char* title, std::optional<Vec2i> size) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, VisibleDrivers(), SDL_HINT_DEFAULT); // the environment's choice wins
    StartVideo();
    return {title, size.value_or(SizeForDesktop()), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI};
}

Window Window::Offscreen() {
    // This priority beats the environment's choice, which Open lets win.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    StartVideo();
    return {"", SmallestSize, SDL_WINDOW_HIDDEN};
}

Window::Window(const char* title, Vec2i size, unsigned flags) {
    // The attributes have to be set before the window and the context are created, as SDL reads
    // them then.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0); // the cameras draw into buffers of their own
    window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                              flags | SDL_WINDOW_OPENGL);
    if (window) context = SDL_GL_CreateContext(window);
    // Covers both failures, since without a window no context is made.
    if (!context) {
        const std::string reason = SDL_GetError();
        // A constructor that throws gets no destructor call, so video is given back here, after
        // the error text has been copied.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw InvalidOperation("OpenGL ES 3.0 is not available: " + reason);
    }
    SDL_SetWindowMinimumSize(window, SmallestSize.x, SmallestSize.y);
    SDL_GL_SetSwapInterval(1);
}

Window::~Window() {
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// The tighter side sets the scale: 1080 by 1920 has room for 120 and 96 units, so the area is 864
// by 1920 with its corner at (108, 0).
Rect Window::ScreenAreaIn(Vec2i pixels) {
    const Vec2 room = Vec2(pixels) / ScreenShape;
    const Vec2 size = glm::max(glm::round(ScreenShape * std::min(room.x, room.y)), Vec2(1));
    const Vec2 corner = glm::floor((Vec2(pixels) - size) / 2.0f);
    return Rect::FromCorners(corner, corner + size);
}

Vec2i Window::PixelSize() const {
    Vec2i size;
    SDL_GL_GetDrawableSize(window, &size.x, &size.y);
    return size;
}

Vec2 Window::PointToScreen(Vec2 point) const {
    Vec2i size;
    SDL_GetWindowSize(window, &size.x, &size.y);
    // The half aims at the middle of the point. Dividing by the window's size, not the drawable's,
    // keeps this right on dense displays: point 100 of 400 lands at 201 of 800 pixels.
    return FractionToScreen((point + 0.5f) / Vec2(size));
}

Vec2 Window::FractionToScreen(Vec2 fraction) const {
    // SDL counts y from the top and the screen from the bottom, hence the flip. Positions on the
    // bars come out below zero or beyond the area's size.
    return Vec2(fraction.x, 1 - fraction.y) * Vec2(PixelSize()) - ScreenArea().Min();
}

void Window::Swap() const {
    SDL_GL_SwapWindow(window);
}

} // namespace ostravel
