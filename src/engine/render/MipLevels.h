#pragma once

#include "engine/core/Color.h"

#include <vector>

namespace ostravel {

/// A picture's pixels, followed by any smaller copies, each with sides half as long as the last.
using MipLevels = std::vector<std::vector<Color32>>;

inline Vec2i LevelSize(Vec2i size, int level) {
    return glm::max(size >> level, 1);
}

/// With `mipmaps`, down to a single pixel. Made here and not by the device, so that another thread can do it.
MipLevels MakeLevels(std::vector<Color32> pixels, Vec2i size, bool mipmaps);

} // namespace ostravel
