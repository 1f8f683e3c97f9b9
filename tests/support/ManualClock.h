/*
 * Holds a time in seconds that starts at zero and moves only through Advance.
 */
#pragma once

#include "engine/core/Clock.h"

namespace ostravel {

class ManualClock final : public Clock {
public:
    double Seconds() const override { return seconds; }
    void Advance(double span) { seconds += span; }

private:
    double seconds = 0;
};

} // namespace ostravel
