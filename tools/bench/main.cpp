/*
 * Measures start-up, loading, frames and memory, and prints one name and value per line. The
 * program has three roles, chosen by its first argument: the plain run measures and reports, and
 * it starts copies of itself that either stop at the menu to be timed or play on the slow disk.
 * The menu copies report by stopping themselves, the slow-disk copy by printing lines that the
 * parent reads through a pipe. All three open the menu first.
 */
#include "bench/TimedGame.h"
#include "engine/host/Window.h"
#include "slowdisk/SlowDisk.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <limits>
#include <map>
#include <sstream>

using namespace ostravel;

namespace {

constexpr std::string_view MenuOnly = "--menu-only";
constexpr std::string_view OnSlowDisk = "--slow-disk";
/// What a flush costs on a phone's flash storage, often, on top of this machine's.
constexpr int SlowFlush = 30; // milliseconds
constexpr auto PreferencesFile = "preferences.json";

using Figures = std::map<std::string, double, std::less<>>;

/// Starts this program afresh, with one option.
pid_t Spawn(std::string_view option, const posix_spawn_file_actions_t* actions = nullptr,
            char* const* environment = environ) {
    // Through this path the child runs the same binary however it was started. The strings are
    // locals because the argument array needs writable characters.
    std::string program = "/proc/self/exe", argument(option);
    char* const arguments[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    // Returns 0 on failure. Callers test for it before waiting, as waitpid with 0 would wait for
    // any child in the process group.
    if (posix_spawn(&child, program.c_str(), actions, nullptr, arguments, environment) != 0) return 0;
    return child;
}

/// Starts this program afresh, and waits until it stops itself at the menu.
double MillisecondsToMenu() {
    const Stopwatch watch;
    int status = 0;
    const pid_t child = Spawn(MenuOnly);
    // WUNTRACED makes the wait return when the child stops, not just when it exits. If nothing was
    // spawned, status stays 0, which does not count as stopped, so the check below throws.
    if (child) waitpid(child, &status, WUNTRACED);
    // Read before the child is woken, so its shutdown is not part of the time.
    const double milliseconds = watch.Milliseconds();
    if (!WIFSTOPPED(status)) throw InvalidOperation("The menu did not open");
    // The stopped child has to be continued before it can shut down and exit; the second wait then
    // reaps it.
    kill(child, SIGCONT);
    waitpid(child, nullptr, 0);
    return milliseconds;
}

/// The environment with the slow disk loaded in front of everything else.
std::vector<std::string> SlowDiskEnvironment() {
    const auto library = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "libslowdisk.so";
    std::string preload = "LD_PRELOAD=" + library.string();
    std::vector<std::string> variables;
    // Merges an existing preload list behind the slow disk: LD_PRELOAD=a.so becomes the slow
    // disk's path, a space and a.so. The result is a single variable, with the slow disk first in
    // the lookup order.
    for (char* const* variable = environ; *variable; ++variable) {
        const std::string_view text = *variable;
        if (text.starts_with("LD_PRELOAD="))
            preload += fmt::format(" {}", text.substr(text.find('=') + 1));
        else
            variables.emplace_back(text);
    }
    variables.push_back(preload);
    return variables;
}

/// Plays the same heap again in a fresh run of this program on the slow disk, and reads the figures that it prints.
/// None where the slow disk could not be had.
Figures FiguresOnSlowDisk() {
    // The pointer array below points into these strings, so they must stay alive and unchanged
    // until the child is spawned.
    std::vector<std::string> variables = SlowDiskEnvironment();
    std::vector<char*> environment;
    for (std::string& variable : variables) environment.push_back(variable.data());
    environment.push_back(nullptr);

    int ends[2];
    // Close-on-exec keeps the child from inheriting either end; the copy made on its standard
    // output does not carry the flag and stays open.
    if (pipe2(ends, O_CLOEXEC) != 0) return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    const pid_t child = Spawn(OnSlowDisk, &actions, environment.data());
    posix_spawn_file_actions_destroy(&actions);
    // The parent must give up its own write end, or the read below would never see the end of the
    // output.
    close(ends[1]);

    std::string printed;
    char buffer[4096];
    // Drains the pipe before waiting for the child, which could otherwise block on a full pipe. A
    // read of 0 is the end, an interrupted read is tried again, and another error stops the loop.
    for (ssize_t count; (count = read(ends[0], buffer, sizeof buffer)) != 0;) {
        if (count > 0)
            printed.append(buffer, static_cast<std::size_t>(count));
        else if (errno != EINTR)
            break;
    }
    close(ends[0]);
    if (child) waitpid(child, nullptr, 0);

    Figures figures;
    std::istringstream lines(printed);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string name;
        // A line such as "logic_p99_ms 4.20" becomes one entry; a line without a number as its
        // second word is passed over.
        if (double value = 0; words >> name >> value) figures[name] = value;
    }
    if (figures.empty()) fmt::print(stderr, "bench: the run on a slow disk gave no figures\n");
    return figures;
}

// A missing figure becomes not a number, so the report keeps its line even when the slow run gave
// nothing.
double Figure(const Figures& figures, std::string_view name) {
    const auto found = figures.find(name);
    return found == figures.end() ? std::numeric_limits<double>::quiet_NaN() : found->second;
}

template <class Function>
Function* SlowDisk(const char* name) {
    // Looks the function up among the libraries already loaded, so this program needs no link to
    // the slow disk; the result is null when it was not preloaded.
    return reinterpret_cast<Function*>(dlsym(RTLD_DEFAULT, name));
}

/// The run that the slow disk is loaded into: the player's drag on the machine's own disk, and the heap on the slow.
void MeasureOnSlowDisk(TimedGame& game) {
    auto* const setFlushDelay = SlowDisk<decltype(SlowDiskSetFlushDelay)>("SlowDiskSetFlushDelay");
    auto* const watch = SlowDisk<decltype(SlowDiskWatch)>("SlowDiskWatch");
    auto* const renames = SlowDisk<decltype(SlowDiskRenames)>("SlowDiskRenames");
    if (!setFlushDelay || !watch || !renames) throw InvalidOperation("The slow disk did not load");
    // Watching starts before the drag, and the count is read straight after it, so saves made
    // while loading or playing are left out. The flush delay is set only then, which keeps it out
    // of the drag.
    watch(PreferencesFile);
    game.DragVolume();
    const int sliderSaves = renames();
    setFlushDelay(SlowFlush);
    game.LoadGame();
    const TimedGame::Figures figures = game.PlayHeap();
    fmt::print("logic_p99_ms {:.2f}\n", figures.logic.Percentile(99));
    fmt::print("slider_saves {}\n", sliderSaves);
}

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives the peak in kilobytes, so 512000 becomes 500. Child processes are not included.
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

void Measure(TimedGame& game) {
    Samples menu;
    // The median of three starts is reported, so a single slow one does not set the figure.
    for (int start = 0; start < 3; ++start) menu.Add(MillisecondsToMenu());
    game.DragVolume(); // as the run on the slow disk does, so that the two play alike
    const double load = game.LoadGame();
    const TimedGame::Figures figures = game.PlayHeap();
    // Runs after this process has finished its own heap, so the two do not compete while frames
    // are timed.
    const Figures slow = FiguresOnSlowDisk();
    fmt::print("physics_step_ms {:.2f}\n", figures.physicsStep.Median());
    fmt::print("logic_p99_ms {:.2f}\n", figures.logic.Percentile(99));
    fmt::print("logic_p99_slow_disk_ms {:.2f}\n", Figure(slow, "logic_p99_ms"));
    fmt::print("idle_logic_ms {:.3f}\n", figures.idleLogic.Mean());
    fmt::print("draw_calls {}\n", figures.drawCalls.Greatest());
    fmt::print("triangles {}\n", figures.triangles.Greatest());
    fmt::print("frame_ms {:.1f}\n", figures.dragFrame.Median());
    fmt::print("menu_ms {:.0f}\n", menu.Median());
    fmt::print("game_load_ms {:.0f}\n", load);
    fmt::print("peak_rss_mb {:.0f}\n", PeakMegabytes());
    fmt::print("slider_saves {}\n", Figure(slow, "slider_saves"));
}

} // namespace

// The try covers the whole body, so a failure while the window or game is set up also ends in a
// message and exit code 1.
int main(int argc, char** argv) try {
    const Window window = Window::Offscreen();
    TimedGame game;
    game.OpenMenu();
    const std::string_view option = argc > 1 ? argv[1] : "";
    if (option == MenuOnly)
        std::raise(SIGSTOP);
    else if (option == OnSlowDisk)
        MeasureOnSlowDisk(game);
    else
        Measure(game);
    game.ShutDown();
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "bench: {}\n", error.what());
    return 1;
}
