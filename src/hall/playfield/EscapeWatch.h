#pragma once

#include "hall/PlayfieldBag.h"
#include "hall/playfield/PlatformOutline.h"

#include <map>

namespace ostravel {

class Camera;

/// Tells when a bag is out of the player's reach: under the floor, over the rim, or at rest half outside the view.
class EscapeWatch {
public:
    bool HasEscaped(const PlayfieldBag& bag, const PlatformOutline& outline, float floorHeight, const Camera& view);

private:
    std::map<int, float> croppedSince; // game time, by bag
};

} // namespace ostravel
