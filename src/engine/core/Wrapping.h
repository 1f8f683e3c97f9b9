/*
 * Adds, subtracts and multiplies signed 32-bit integers by way of unsigned ones, because signed
 * overflow is undefined in C++ while unsigned arithmetic wraps.
 */
#pragma once

#include <cstdint>

namespace ostravel {

// Seed and hash arithmetic, which wraps at 32 bits.

constexpr std::int32_t WrappingAdd(std::int32_t a, std::int32_t b) {
    // For example, 2147483647 plus 1 gives -2147483648.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}
constexpr std::int32_t WrappingSubtract(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}
constexpr std::int32_t WrappingMultiply(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b));
}

} // namespace ostravel
