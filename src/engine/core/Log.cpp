#include "engine/core/Log.h"

#include <cstdio>

namespace ostravel {
namespace {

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
    if (redirection) return redirection(level, line);
    std::fputs(fmt::format("{}{}\n", PrefixOf(level), line).c_str(), stderr);
}

void Log::Redirect(Sink sink) {
    redirection = std::move(sink);
}

} // namespace ostravel
