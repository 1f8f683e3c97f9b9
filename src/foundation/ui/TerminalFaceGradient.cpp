/*
 * Grades each vertex by its height in the rectangle, from 0.87 of its own colour to 14% of the way
 * to white, so the tint still shows through.
 */
#include "foundation/ui/TerminalFaceGradient.h"

namespace ostravel {
namespace {

constexpr float BottomShade = 0.87f;
constexpr float TopLight = 0.14f; // of the way to white

} // namespace

void TerminalFaceGradient::Modify(UiMesh& mesh, const Rect& rect) const {
    for (UiVertex& vertex : mesh.vertices) {
        const Color color = vertex.color.ToColor();
        const float up = InverseLerp(rect.y, rect.YMax(), vertex.position.y);
        vertex.color = Color32::From(Lerp(color * BottomShade, Lerp(color, Color::White, TopLight), up));
    }
}

} // namespace ostravel
