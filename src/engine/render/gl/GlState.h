#pragma once

#include "engine/core/Rect.h"
#include "engine/render/RenderState.h"

namespace ostravel {

/// Sets blending, culling, and the depth, colour and stencil tests and writes.
void ApplyRenderState(const RenderState& state, int stencilBits);
/// The area is in fractions of the target; without one nothing is cut off.
void ApplyClip(const std::optional<Rect>& area, Vec2 targetSize);

} // namespace ostravel
