#pragma once

#include "app/Wiring.h"

#include <span>

namespace ostravel {

/// The program's options.
struct CommandLine {
    /// Throws std::invalid_argument with one line for the player.
    static CommandLine Parse(std::span<const std::string_view> arguments);
    static std::string Usage();

    GameOptions game;
    std::optional<Vec2i> windowSize;
    bool help = false;
};

} // namespace ostravel
