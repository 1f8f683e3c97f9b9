#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>

namespace ostravel {
namespace {

// The player's files are written on a thread of their own, which logs as well.
std::mutex writing;
Log::Sink redirection;

std::string_view PrefixOf(LogLevel level) {
    switch (level) {
    case LogLevel::Warning: return "warning: ";
    case LogLevel::Error: return "error: ";
    default: return "";
    }
}

} // namespace

void Log::Write(LogLevel level, std::string_view line) {
    const std::scoped_lock lock(writing);
    if (redirection) return redirection(level, line);
    std::fputs(fmt::format("{}{}\n", PrefixOf(level), line).c_str(), stderr);
}

void Log::Redirect(Sink sink) {
    const std::scoped_lock lock(writing);
    redirection = std::move(sink);
}

} // namespace ostravel
