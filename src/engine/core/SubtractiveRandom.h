#pragma once

#include <array>
#include <cstdint>

namespace ostravel {

/// Knuth's subtractive generator. Seeds are logged and stored, so its numbers must never change.
class SubtractiveRandom {
public:
    explicit SubtractiveRandom(std::int32_t seed);

    /// In [0, 1).
    double NextDouble();
    /// In [0, limit).
    int Next(int limit);
    /// In [min, limit).
    int Next(int min, int limit);
    /// In [0, 2147483647).
    int Next();

private:
    std::array<std::int32_t, 56> state{};
    int lead = 0;
    int lag = 21;
};

} // namespace ostravel
