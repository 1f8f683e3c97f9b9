/*
 * Gives seconds from the steady clock, which never runs backwards; only differences between
 * readings carry meaning.
 */
#pragma once

#include "engine/core/Clock.h"

#include <chrono>

namespace ostravel {

class SystemClock final : public Clock {
public:
    double Seconds() const override {
        return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    }
};

} // namespace ostravel
