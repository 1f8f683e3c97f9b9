#pragma once

#include "engine/scene/SceneObject.h"

namespace ostravel {

/// Clips the graphics below its object, and their hits, to the upright box around its rectangle.
class RectMask final : public Component {};

} // namespace ostravel
