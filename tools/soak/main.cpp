/*
 * Runs the trials chosen on the command line, each case in a forked child, and sums up the
 * failures. The parent keeps up to Parallelism() children going, reaps them in whatever order they
 * end and reads their figures from a shared pipe. A child tells its outcome by its exit status or
 * the signal that killed it. The exit code is 0 when every case passed, 1 when some failed and 2
 * when nothing ran.
 */
#include "engine/core/WorkerPool.h"
#include "soak/Trial.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <map>

using namespace ostravel;

namespace {

constexpr Trial Trials[] = {
    {"fills", "a heap that falls in and comes to rest", 100, 0, FillHeap, "seconds from the first drop to ready"},
    {"wins", "a heap that the bot wins, by either ending at 20, 30, 60 or 144 frames a second", 200, 2, WinHeap},
    {"modes", "a heap that the bot sorts in a development mode, and the next one", 160, 0, SortDevelopmentHeap},
    {"random", "10,000 frames of random input in one of the scenes", 100, 4, PlayAtRandom},
    {"flat", "50 heaps and 50 trips to the menu", 1, 0, StayFlat},
    {"kills", "20 kills in the middle of saving", 25, 1, KillWhileSaving},
    {"damage", "a start with a damaged file", 280, 7, StartDamaged},
};

constexpr unsigned HangSeconds = 1800;

[[noreturn]] void RunCase(const Trial& trial, int seed) {
    // Unless handled, SIGALRM kills a hung child, and the parent then reports the seed like a
    // crash.
    alarm(HangSeconds);
    try {
        trial.run(seed);
    } catch (const std::exception& fault) {
        fmt::print("    {} {}: {}\n", trial.name, seed, fault.what());
        std::exit(1);
    }
    // Exiting here keeps the child from returning into the parent's loop and forking cases of its
    // own.
    std::exit(0);
}

/// What the cases have reported so far, from a pipe that never blocks its reader.
class Figures {
public:
    explicit Figures(const Trial& trial) : wanted(!trial.figure.empty()) {
        if (!wanted || pipe(ends) != 0) return;
        // The parent holds the write end open as well, so the pipe never reports its end; a
        // blocking read would wait forever once it is empty.
        fcntl(ends[0], F_SETFL, O_NONBLOCK);
        GatherFiguresInto(ends[1]);
    }
    ~Figures() {
        // Later trials without a figure must not write to the closed descriptor.
        GatherFiguresInto(-1);
        for (const int end : ends)
            if (end >= 0) close(end);
    }

    void Drain() {
        char buffer[4096];
        for (ssize_t got = 0; ends[0] >= 0 && (got = read(ends[0], buffer, sizeof buffer)) > 0;)
            text.append(buffer, static_cast<std::size_t>(got));
    }

    void Print(const Trial& trial) {
        if (!wanted) return;
        Drain();
        std::vector<double> values;
        // Only lines closed by a newline are parsed.
        for (std::size_t at = 0, end = 0; (end = text.find('\n', at)) != std::string::npos; at = end + 1)
            values.push_back(std::stod(text.substr(at, end - at)));
        if (values.empty()) return;
        std::ranges::sort(values);
        const std::size_t middle = values.size() / 2;
        // An even count averages the two middle values: 1, 2, 3 and 10 give 2.50, with 10.00 as
        // the worst.
        const double median = values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
        fmt::print("    {}: median {:.2f}, worst {:.2f}, over {} cases\n", trial.figure, median, values.back(),
                   values.size());
    }

private:
    bool wanted;
    int ends[2] = {-1, -1};
    std::string text;
};

/// As many cases at once as the processors this soak may use, so that `taskset` can leave room for others.
std::size_t Parallelism() {
    return static_cast<std::size_t>(WorkerPool::UsableProcessors());
}

/// Each case gets a process of its own, so that a crash names its seed too.
bool Run(const Trial& trial, int firstSeed, int cases) {
    std::map<pid_t, int> running;
    std::vector<int> failed;
    Figures figures(trial);
    const std::size_t parallelism = Parallelism();
    // Goes on after the last seed has started, until every child is reaped.
    for (int seed = firstSeed; seed < firstSeed + cases || !running.empty();) {
        if (seed < firstSeed + cases && running.size() < parallelism) {
            // Text still buffered at the fork would be printed again by the child when it exits.
            std::fflush(stdout);
            const pid_t child = fork();
            if (child == 0) RunCase(trial, seed);
            running[child] = seed++;
            continue;
        }
        int status = 0;
        const pid_t child = wait(&status);
        if (child < 0) {
            if (errno == EINTR) continue;
            fmt::print("    {}: lost its cases: {}\n", trial.name, std::strerror(errno));
            // Without a status no running case can be called sound, so all of them count as
            // failed.
            for (const auto& entry : running) failed.push_back(entry.second);
            break;
        }
        const int ended = running.extract(child).mapped();
        // Emptied after each case, so that the pipe does not fill up and block the children's
        // writes.
        figures.Drain();
        if (WIFSIGNALED(status)) fmt::print("    {} {}: {}\n", trial.name, ended, strsignal(WTERMSIG(status)));
        if (status != 0) failed.push_back(ended);
    }
    fmt::print("{}: {} of {} sound; each is {}\n", trial.name, cases - std::ssize(failed), cases, trial.aCaseIs);
    figures.Print(trial);
    // Cases end out of order, so the lowest failed seed has to be searched for.
    if (!failed.empty()) fmt::print("    repeat with: soak_tool {} {}\n", trial.name, std::ranges::min(failed));
    return failed.empty();
}

} // namespace

// soak_tool [--slice | TRIAL [FIRST_SEED [CASES]]]
int main(int argc, char** argv) {
    const std::string_view choice = argc > 1 ? argv[1] : "";
    const bool slice = choice == "--slice";
    int runs = 0, faults = 0;
    for (const Trial& trial : Trials) {
        // A seed without a count runs once: "wins 7" plays seed 7 alone, and "wins 7 3" plays 7, 8
        // and 9.
        const int cases = argc > 3 ? std::atoi(argv[3]) : argc > 2 ? 1 : slice ? trial.slicedCases : trial.cases;
        if (cases <= 0 || !(slice || choice.empty() || choice == trial.name)) continue;
        ++runs;
        faults += !Run(trial, argc > 2 ? std::atoi(argv[2]) : 1, cases);
    }
    if (runs == 0) fmt::print(stderr, "usage: soak_tool [--slice | TRIAL [FIRST_SEED [CASES]]]\n");
    return runs == 0 ? 2 : faults > 0;
}
