/*
 * Draws identifiers as four 32-bit words from one Mersenne Twister that the whole process shares.
 */
#include "engine/core/UniqueId.h"

#include <fmt/core.h>

#include <random>

namespace ostravel {
namespace {

std::mt19937 SeededBySystem() {
    std::random_device system;
    std::seed_seq seed{system(), system(), system(), system()};
    return std::mt19937(seed);
}

// Seeded from the system on first use, even when that use is a call to Seed, which then replaces
// the state.
std::mt19937& Generator() {
    static std::mt19937 generator = SeededBySystem();
    return generator;
}

} // namespace

UniqueId UniqueId::Generate() {
    UniqueId id;
    for (auto& word : id.words) word = static_cast<std::uint32_t>(Generator()());
    return id;
}

void UniqueId::Seed(std::uint32_t seed) {
    Generator().seed(seed);
}

// Folds 128 bits into 32, so different identifiers can share a hash.
std::int32_t UniqueId::Hash() const {
    return static_cast<std::int32_t>(words[0] ^ words[1] ^ words[2] ^ words[3]);
}

std::string UniqueId::ToString() const {
    return fmt::format("{:08x}{:08x}{:08x}{:08x}", words[0], words[1], words[2], words[3]);
}

} // namespace ostravel
