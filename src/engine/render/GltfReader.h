#pragma once

#include "engine/render/Assets.h"

#include <filesystem>

namespace ostravel {

/// Reads a binary glTF file into the game's left-handed space, with the nodes' placements worked into the vertices. A
/// node called "ShadowProxy" is not drawn: it casts the shadows of the first mesh. Throws when the file is damaged.
ModelRef ReadGltf(const std::filesystem::path& file);

} // namespace ostravel
