/*
 * Runs the program: reads the options, then prints the help or sets up the window, the engine and
 * the scenes and enters the main loop. The exit status tells the outcomes apart: 2 for a bad
 * command line, 1 for an exception out of the game, 0 after the help, and otherwise what the loop
 * returns.
 */
#include "app/CommandLine.h"
#include "engine/audio/Audio.h"
#include "engine/host/DesktopPhone.h"
#include "engine/host/MainLoop.h"
#include "engine/host/SystemClock.h"
#include "engine/render/Graphics.h"

#include <fmt/core.h>

using namespace ostravel;

namespace {

constexpr int Failure = 1;
constexpr int BadUsage = 2;

// The order of the locals matters: they are destroyed in reverse, so the engine goes before the
// phone and the clock it was given, and the window goes last. The scenes are registered before
// Start is asked for one by name.
int Play(const CommandLine& line) {
    Window window = Window::Open("Ostravel Ridazor", line.windowSize);
    Graphics graphics;
    const SystemClock clock;
    DesktopPhone phone("ostravel");
    Engine engine(clock, phone, Engine::PackagedRoots(), window.ScreenArea().Size());
    Audio::OpenDevice();
    RegisterScenes(line.game);
    engine.Start(GameHooks(line.game), line.game.scene);
    return MainLoop(engine, window, graphics).Run();
}

int Report(const std::exception& error, int status) {
    fmt::print(stderr, "ostravel: {}\n", error.what());
    return status;
}

} // namespace

int main(int argc, char** argv) {
    CommandLine line;
    try {
        line = CommandLine::Parse(std::vector<std::string_view>(argv + 1, argv + argc));
    } catch (const std::invalid_argument& error) {
        return Report(error, BadUsage);
    }
    if (line.help) {
        fmt::print("{}", CommandLine::Usage());
        return 0;
    }
    // Apart from the options, so that a fault of the game is never taken for a mistyped option.
    try {
        return Play(line);
    } catch (const std::exception& error) {
        return Report(error, Failure);
    }
}
