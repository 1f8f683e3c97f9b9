#pragma once

#include "engine/host/Engine.h"
#include "engine/host/Window.h"
#include "engine/input/Input.h"

#include <chrono>

union SDL_Event;

namespace ostravel {

/// Runs the engine in a window: hands it the player's input, shows its frames and sleeps between them.
class MainLoop {
public:
    MainLoop(Engine& engine, Window& window, Graphics& graphics) : engine(engine), window(window), graphics(graphics) {}

    /// Until the window is closed or the game quits; returns the exit status.
    int Run();

private:
    void TakeEvents();
    void Take(const SDL_Event& event);
    void TakeWindowEvent(int kind);
    void TakeMouse(Input::Phase phase, int x, int y);
    void TakeFinger(Input::Phase phase, const SDL_Event& event);
    void SetMinimized(bool value);
    void RunFrame();
    void SleepUntilNextFrame();

    Engine& engine;
    Window& window;
    Graphics& graphics;
    bool minimized = false;
    std::chrono::steady_clock::time_point nextFrame;
};

} // namespace ostravel
