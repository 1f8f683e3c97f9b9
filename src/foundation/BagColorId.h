#pragma once

#include <array>
#include <string_view>

namespace ostravel {

/// The colour of a bag and of its lane. The art shows Red as purple.
enum class BagColorId { Blue, Green, Yellow, Red };

/// In the order of the lanes.
inline constexpr std::array AllBagColors{BagColorId::Blue, BagColorId::Green, BagColorId::Yellow, BagColorId::Red};

constexpr std::string_view NameOf(BagColorId color) {
    constexpr std::array<std::string_view, 4> Names{"Blue", "Green", "Yellow", "Red"};
    return Names[static_cast<std::size_t>(color)];
}

} // namespace ostravel
