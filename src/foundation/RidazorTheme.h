#pragma once

#include <array>
#include <string_view>

namespace ostravel {

/// The airport behind the glass. Stored as a number.
enum class RidazorTheme { Classic, Tokyo, NewYork, Iceland };

constexpr std::string_view NameOf(RidazorTheme theme) {
    constexpr std::array<std::string_view, 4> Names{"Classic", "Tokyo", "NewYork", "Iceland"};
    return Names[static_cast<std::size_t>(theme)];
}

} // namespace ostravel
