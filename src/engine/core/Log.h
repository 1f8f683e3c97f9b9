#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

namespace ostravel {

enum class LogLevel { Info, Warning, Error };

/// The log: standard error, a line at a time, from any thread.
class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Info, fmt::vformat(format, fmt::make_format_args(args...)));
    }
    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Error, fmt::vformat(format, fmt::make_format_args(args...)));
    }

    static void Write(LogLevel level, std::string_view line);
    /// Sends the lines elsewhere; an empty sink brings standard error back. A sink must not log.
    static void Redirect(Sink sink);
};

} // namespace ostravel
