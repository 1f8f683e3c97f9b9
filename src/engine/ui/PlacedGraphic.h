#pragma once

#include "engine/ui/UiPlacement.h"

#include <optional>

namespace ostravel {

class Graphic;

/// A live graphic with all that the objects above it do to it.
struct PlacedGraphic {
    Graphic* graphic = nullptr;
    UiPlacement placement;
    float opacity = 1;
    std::optional<Rect> clip; // pixels
};

} // namespace ostravel
