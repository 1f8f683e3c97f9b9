/*
 * Shared checks for the trials, and the way a case sends a measurement to the process that started
 * it. A check reports a broken expectation by throwing, so the first failure ends the case unless
 * something catches it. Figures travel as text lines through a descriptor that is set before the
 * cases start.
 */
#include "soak/Trial.h"

#include "support/game/Bot.h"

#include <unistd.h>

namespace ostravel {
namespace {

// Negative while nobody gathers, which makes ReportFigure do nothing.
int figures = -1;

} // namespace

void Require(bool holds, std::string_view fault) {
    if (!holds) throw InvalidOperation(std::string(fault));
}

void ReportFigure(double value) {
    if (figures < 0) return;
    // One short write, which a pipe keeps whole among those of the other cases.
    const std::string line = fmt::format("{}\n", value);
    // A partial write counts as lost too, since half a number would spoil the reader's parsing.
    if (write(figures, line.data(), line.size()) != static_cast<ssize_t>(line.size()))
        throw InvalidOperation("The figure was lost");
}

void GatherFiguresInto(int descriptor) {
    figures = descriptor;
}

void RequireNoErrors(TestEngine& game) {
    for (const std::string& error : game.Logs().Take(LogLevel::Error)) throw InvalidOperation("logged: " + error);
}

void RequireNoTemporaries(const std::filesystem::path& folder) {
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        Require(entry.path().filename().string().find(".tmp") == std::string::npos,
                fmt::format("a save left {} behind", entry.path().filename().string()));
}

void RequireVictory(GameDriver& game, int seed) {
    // The result is kept until the pilot can be asked for the state that the message shows.
    const bool sorted = Bot(game, seed).SortHeap();
    const LuggagePhysicsPilot& pilot = game.Pilot();
    Require(sorted, fmt::format("{} bags are left; ready={}, busy={}", pilot.RemainingCount(), pilot.IsReady(),
                                pilot.IsBusy()));
    Require(game.RunUntil([&] { return game.Pilot().Finish().VictoryVisible(); }, 20),
            "the heap is empty, but no victory came");
}

} // namespace ostravel
