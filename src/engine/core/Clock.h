#pragma once

namespace ostravel {

/// Where the engine reads the time; tests and tools put in a clock that they move by hand.
class Clock {
public:
    virtual ~Clock() = default;
    /// Since some fixed moment.
    virtual double Seconds() const = 0;
};

} // namespace ostravel
