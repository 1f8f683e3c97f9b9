/*
 * Yields a repeatable sequence by subtracting one word of a 55-word table from another, modulo
 * 2147483647, and storing the result back. The constructor fills and stirs the table, and every
 * draw goes through Next(), so draws of all kinds advance the same sequence.
 */
#include "engine/core/SubtractiveRandom.h"

#include "engine/core/Wrapping.h"

#include <cstdlib>
#include <limits>

namespace ostravel {
namespace {

constexpr std::int32_t Modulus = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t SeedBase = 161803398;
constexpr int TableSize = 55; // word 0 of the state takes no part

std::int32_t Difference(std::int32_t a, std::int32_t b) {
    const std::int32_t difference = WrappingSubtract(a, b);
    return difference < 0 ? difference + Modulus : difference;
}

} // namespace

SubtractiveRandom::SubtractiveRandom(std::int32_t seed) {
    // The least int32 has no positive counterpart.
    const std::int32_t magnitude = seed == std::numeric_limits<std::int32_t>::min() ? Modulus : std::abs(seed);
    std::int32_t previous = SeedBase - magnitude;
    std::int32_t next = 1;
    state[TableSize] = previous;
    for (int i = 1; i < TableSize; ++i) {
        // 21 and 55 share no factor, so the steps 21, 42, 8 and so on fill words 1 to 54 once
        // each.
        std::int32_t& word = state[21 * i % TableSize];
        word = next;
        next = Difference(previous, next);
        previous = word;
    }
    for (int pass = 0; pass < 4; ++pass)
        for (int i = 1; i <= TableSize; ++i) state[i] = Difference(state[i], state[1 + (i + 30) % TableSize]);
}

int SubtractiveRandom::Next() {
    lead = lead % TableSize + 1;
    lag = lag % TableSize + 1;
    // Modulus itself would make NextDouble return 1, so it is lowered by one.
    const bool atModulus = WrappingSubtract(state[lead], state[lag]) == Modulus;
    return state[lead] = atModulus ? Modulus - 1 : Difference(state[lead], state[lag]);
}

double SubtractiveRandom::NextDouble() {
    return Next() * (1.0 / Modulus);
}

int SubtractiveRandom::Next(int limit) {
    return Next(0, limit);
}

int SubtractiveRandom::Next(int min, int limit) {
    // For Next(5, 8) a draw of 0.9 gives 5 + 2 = 7.
    return min + static_cast<int>(NextDouble() * (limit - min));
}

} // namespace ostravel
