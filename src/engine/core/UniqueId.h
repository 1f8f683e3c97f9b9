#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace ostravel {

/// 128 random bits, different in every run.
class UniqueId {
public:
    static UniqueId Generate();
    /// Makes the identifiers that follow repeatable, for tests and tools.
    static void Seed(std::uint32_t seed);

    std::int32_t Hash() const;
    /// 32 lowercase hexadecimal digits.
    std::string ToString() const;

private:
    std::array<std::uint32_t, 4> words{};
};

} // namespace ostravel
