#include "bench/TimedGame.h"
#include "engine/host/Window.h"

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

using namespace ostravel;

namespace {

constexpr std::string_view MenuOnly = "--menu-only";

/// Starts this program afresh, and waits until it stops itself at the menu.
double MillisecondsToMenu() {
    std::string program = "/proc/self/exe", option(MenuOnly);
    char* const arguments[] = {program.data(), option.data(), nullptr};
    const Stopwatch watch;
    pid_t child = 0;
    int status = 0;
    if (posix_spawn(&child, program.c_str(), nullptr, nullptr, arguments, environ) == 0)
        waitpid(child, &status, WUNTRACED);
    const double milliseconds = watch.Milliseconds();
    if (!WIFSTOPPED(status)) throw InvalidOperation("The menu did not open");
    kill(child, SIGCONT);
    waitpid(child, nullptr, 0);
    return milliseconds;
}

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

void Measure(TimedGame& game) {
    Samples menu;
    for (int start = 0; start < 3; ++start) menu.Add(MillisecondsToMenu());
    const double load = game.LoadGame();
    const TimedGame::Figures figures = game.PlayHeap();
    fmt::print("physics_step_ms {:.2f}\n", figures.physicsStep.Median());
    fmt::print("logic_p99_ms {:.2f}\n", figures.logic.Percentile(99));
    fmt::print("idle_logic_ms {:.3f}\n", figures.idleLogic.Mean());
    fmt::print("draw_calls {}\n", figures.drawCalls.Greatest());
    fmt::print("triangles {}\n", figures.triangles.Greatest());
    fmt::print("frame_ms {:.1f}\n", figures.dragFrame.Median());
    fmt::print("menu_ms {:.0f}\n", menu.Median());
    fmt::print("game_load_ms {:.0f}\n", load);
    fmt::print("peak_rss_mb {:.0f}\n", PeakMegabytes());
}

} // namespace

int main(int argc, char** argv) try {
    const Window window = Window::Offscreen();
    TimedGame game;
    game.OpenMenu();
    if (argc > 1 && argv[1] == MenuOnly)
        std::raise(SIGSTOP);
    else
        Measure(game);
    game.ShutDown();
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "bench: {}\n", error.what());
    return 1;
}
