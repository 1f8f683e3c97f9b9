#pragma once

#include "engine/core/Math.h"
#include "engine/render/Assets.h"

#include <functional>
#include <string>

namespace ostravel {

/// The signed distance from a box with rounded corners, centred on the origin; negative inside.
float RoundedBoxDistance(Vec2 point, Vec2 halfSize, float radius);

/// A white sprite that is opaque where `distance`, in pixels and given each pixel's centre, is negative. Baked once
/// for each name.
SpriteRef BakedShape(const std::string& name, Vec2i size, float border, const std::function<float(Vec2)>& distance);

} // namespace ostravel
