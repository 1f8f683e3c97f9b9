#pragma once

#include "engine/core/Log.h"

#include <exception>

namespace ostravel {

/// Calls game code from the engine: an error that escapes it is logged, and the caller goes on, told so by false.
template <class Action>
bool Guarded(Action&& action) {
    try {
        action();
        return true;
    } catch (const std::exception& error) {
        Log::Write(LogLevel::Error, error.what());
        return false;
    }
}

} // namespace ostravel
