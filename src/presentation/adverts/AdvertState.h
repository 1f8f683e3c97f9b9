#pragma once

#include <array>
#include <string_view>

namespace ostravel {

enum class AdvertState {
    Idle,
    Loading,
    Ready,
    Showing,     // from the request until its outcome has been handled
    Unavailable, // it failed, took too long to load, or is over
};

constexpr std::string_view NameOf(AdvertState state) {
    constexpr std::array<std::string_view, 5> Names{"idle", "loading", "ready", "showing", "unavailable"};
    return Names[static_cast<std::size_t>(state)];
}

} // namespace ostravel
