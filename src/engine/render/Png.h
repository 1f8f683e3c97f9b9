#pragma once

#include "engine/core/Color.h"

#include <span>
#include <string>

namespace ostravel {

/// The bytes of a PNG file with those pixels, given in rows from the bottom.
std::string EncodePng(Vec2i size, std::span<const Color32> pixels);

} // namespace ostravel
