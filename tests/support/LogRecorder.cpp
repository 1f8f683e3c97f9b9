/*
 * Redirected log lines from any thread gather in one list behind a mutex, which Count searches and
 * Take drains one level at a time.
 */
#include "support/LogRecorder.h"

#include <algorithm>
#include <cstdlib>

namespace ostravel {

LogRecorder::LogRecorder() {
    // The environment is read once, as the recorder is made.
    Log::Redirect([this, print = std::getenv("OSTRAVEL_LOG") != nullptr](LogLevel level, std::string_view text) {
        if (print) fmt::print(stderr, "{}\n", text);
        const std::scoped_lock lock(guard);
        lines.push_back({level, std::string(text)});
    });
}

LogRecorder::~LogRecorder() {
    // Drops the lambda, whose captured `this` would dangle.
    Log::Redirect({});
}

int LogRecorder::Count(std::string_view text) const {
    const std::scoped_lock lock(guard);
    return static_cast<int>(
        std::ranges::count_if(lines, [&](const Line& line) { return line.text.find(text) != std::string::npos; }));
}

std::vector<std::string> LogRecorder::Take(LogLevel level) {
    const std::scoped_lock lock(guard);
    std::vector<std::string> taken;
    for (Line& line : lines)
        if (line.level == level) taken.push_back(std::move(line.text));
    // The texts were moved out above; `level` still tells which lines to drop.
    std::erase_if(lines, [&](const Line& line) { return line.level == level; });
    return taken;
}

} // namespace ostravel
