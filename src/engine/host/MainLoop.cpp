/*
 * Drives the engine from SDL's event queue: each turn empties the queue and then runs one frame,
 * until an exit status is set. The window turns mouse and finger positions into screen coordinates
 * before they are reported as input. While minimized, the loop runs no frames and blocks until an
 * event comes.
 */
#include "engine/host/MainLoop.h"

#include "engine/host/Application.h"
#include "engine/host/Screen.h"
#include "engine/render/Graphics.h"

#include <SDL.h>

#include <thread>

namespace ostravel {
namespace {

using Phase = Input::Phase;

/// A press on the bars beside the screen is no press at all.
bool Counts(Phase phase, Vec2 position) {
    // Moves and releases count wherever they fall, so that a drag begun on the screen still ends
    // when it is let go over the bars.
    return phase != Phase::Down || Rect::FromCorners({}, Screen::Size()).Contains(position);
}

} // namespace

int MainLoop::Run() {
    // Events are taken before each check, so a request to quit ends the loop without another
    // frame.
    for (TakeEvents(); !Application::ExitStatus(); TakeEvents()) {
        // Given no place to put it, SDL_WaitEvent leaves the event in the queue for the TakeEvents
        // that follows.
        if (minimized)
            SDL_WaitEvent(nullptr);
        else
            RunFrame();
    }
    return *Application::ExitStatus();
}

void MainLoop::TakeEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) Take(event);
}

void MainLoop::Take(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT: return Application::Quit();
    case SDL_WINDOWEVENT: return TakeWindowEvent(event.window.event);
    case SDL_MOUSEMOTION: return TakeMouse(Phase::Move, event.motion.x, event.motion.y);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button != SDL_BUTTON_LEFT) return;
        return TakeMouse(event.button.state == SDL_PRESSED ? Phase::Down : Phase::Up, event.button.x, event.button.y);
    case SDL_FINGERDOWN: return TakeFinger(Phase::Down, event);
    case SDL_FINGERMOTION: return TakeFinger(Phase::Move, event);
    case SDL_FINGERUP: return TakeFinger(Phase::Up, event);
    case SDL_KEYDOWN:
        // Repeats are dropped, so holding the key down reports back once.
        if (!event.key.repeat && (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK))
            Input::ReportBack();
        return;
    }
}

void MainLoop::TakeWindowEvent(int kind) {
    switch (kind) {
    case SDL_WINDOWEVENT_FOCUS_GAINED: return engine.SetFocused(true);
    case SDL_WINDOWEVENT_FOCUS_LOST: return engine.SetFocused(false);
    case SDL_WINDOWEVENT_MINIMIZED: return SetMinimized(true);
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED: return SetMinimized(false);
    }
}

void MainLoop::TakeMouse(Phase phase, int x, int y) {
    const Vec2 position = window.PointToScreen({x, y});
    if (Counts(phase, position)) Input::ReportMouse(phase, position);
}

void MainLoop::TakeFinger(Phase phase, const SDL_Event& event) {
    if (SDL_GetTouchDeviceType(event.tfinger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return; // a touchpad moves the mouse
    const Vec2 position = window.FractionToScreen({event.tfinger.x, event.tfinger.y});
    // SDL's finger ids have 64 bits; the mask keeps the low 31, so the number passed on is never
    // negative.
    if (Counts(phase, position))
        Input::ReportTouch(static_cast<int>(event.tfinger.fingerId & INT32_MAX), phase, position);
}

// Restoring and maximizing may both report false; the engine ignores a value it already has.
void MainLoop::SetMinimized(bool value) {
    minimized = value;
    engine.SetPaused(value);
}

void MainLoop::RunFrame() {
    const Rect area = window.ScreenArea();
    // Settled before the step, so that the game and the drawing see the same size. Resize also
    // resets the safe area, so it is called only on a change.
    if (area.Size() != Screen::Size()) Screen::Resize(area.Size());
    engine.Step();
    engine.Draw(graphics);
    graphics.Present(window.PixelSize(), area);
    window.Swap();
    SleepUntilNextFrame();
}

void MainLoop::SleepUntilNextFrame() {
    // Vertical sync cannot be relied on, and may be faster than the game wants.
    nextFrame += std::chrono::nanoseconds(std::chrono::seconds(1)) / std::max(Application::TargetFrameRate(), 1);
    // A late frame moves the deadline up to now, so that later frames do not rush to catch up. At
    // a target of 60 the step is 16,666,666 ns: after 10 ms of work the sleep lasts about 6.7 ms.
    // The deadline starts at the clock's zero, so the first frame does not sleep.
    nextFrame = std::max(nextFrame, std::chrono::steady_clock::now());
    std::this_thread::sleep_until(nextFrame);
}

} // namespace ostravel
