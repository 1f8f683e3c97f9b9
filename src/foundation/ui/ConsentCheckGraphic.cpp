/*
 * Draws a check mark as one path through three points, with places and thickness that scale with
 * the rectangle.
 */
#include "foundation/ui/ConsentCheckGraphic.h"

namespace ostravel {

void ConsentCheckGraphic::BuildMesh(UiMesh& mesh, const Rect& rect) {
    constexpr float StrokeWidth = 0.11f; // of the width
    const Vec2 points[] = {rect.At({0.16, 0.48}), rect.At({0.4, 0.24}), rect.At({0.86, 0.8})};
    mesh.AddPath(points, StrokeWidth * rect.width, GetColor());
}

} // namespace ostravel
