#pragma once

#include "engine/core/Log.h"

#include <mutex>
#include <string>
#include <vector>

namespace ostravel {

/// Takes the place of standard error while it exists, for every thread. With OSTRAVEL_LOG set in the environment it
/// also prints.
class LogRecorder {
public:
    LogRecorder();
    LogRecorder(const LogRecorder&) = delete;
    LogRecorder& operator=(const LogRecorder&) = delete;
    ~LogRecorder();

    /// How many lines of any level hold the text.
    int Count(std::string_view text) const;
    /// Removes and returns the lines of that level.
    std::vector<std::string> Take(LogLevel level);

private:
    struct Line {
        LogLevel level;
        std::string text;
    };

    mutable std::mutex guard; // the player's files log from a thread of their own
    std::vector<Line> lines;
};

} // namespace ostravel
