#pragma once

#include "engine/core/Color.h"
#include "foundation/BagColorId.h"

#include <string_view>

namespace ostravel {

/// The colours of the bags, of their lanes and of the scenery that is drawn in code.
class RidazorPalette {
public:
    static const Color NightSky, WindowBlue, ApronBlue, Floor, TechnicalWall, TechnicalWallLight;
    static const Color PlatformRim, PlatformSurface, BeltBase, BeltRoller, Shadow, WarmLight, MutedLight;

    static Color ForBag(BagColorId color);
    /// A shade lighter than the lane's bags.
    static Color ForLane(BagColorId color);

    /// Toward a dark blue ink; alpha stays.
    static Color Darken(Color color, float amount);
    /// Toward opaque white.
    static Color Lighten(Color color, float amount);
    /// RGB, RGBA, RRGGBB or RRGGBBAA, without a "#". Anything else gives transparent black.
    static Color Hex(std::string_view hex);
};

} // namespace ostravel
