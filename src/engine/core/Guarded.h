#pragma once

#include "engine/core/Log.h"

#include <exception>

namespace ostravel {

/// Calls game code from the engine: an error that escapes it is logged, and the caller goes on.
template <class Action>
void Guarded(Action&& action) {
    try {
        action();
    } catch (const std::exception& error) {
        Log::Write(LogLevel::Error, error.what());
    }
}

} // namespace ostravel
