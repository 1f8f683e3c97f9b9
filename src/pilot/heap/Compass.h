#pragma once

#include "engine/core/Math.h"

#include <array>

namespace ostravel {

/// The eight unit directions on the screen, anticlockwise from the right.
inline constexpr std::array<Vec2, 8> Compass{{{1, 0},
                                              {0.70710678f, 0.70710678f},
                                              {0, 1},
                                              {-0.70710678f, 0.70710678f},
                                              {-1, 0},
                                              {-0.70710678f, -0.70710678f},
                                              {0, -1},
                                              {0.70710678f, -0.70710678f}}};

} // namespace ostravel
