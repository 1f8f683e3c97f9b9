#pragma once

#include "engine/host/Engine.h"

#include <cstdint>
#include <optional>

namespace ostravel {

/// What the command line can say about a run of the game.
struct GameOptions {
    std::string scene = "RidazorStartup";
    std::optional<std::int32_t> seed;
    bool feelDrag = false;
};

/// In the order in which --help lists them.
std::vector<std::string> SceneNames();
/// Fills the engine's table of scenes.
void RegisterScenes(const GameOptions& options);
StartupHooks GameHooks(const GameOptions& options);

} // namespace ostravel
