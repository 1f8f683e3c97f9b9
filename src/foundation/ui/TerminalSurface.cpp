/*
 * Colours each vertex by its place in the rectangle, a vertical blend with a glow over it, and
 * multiplies by the colour it had.
 */
#include "foundation/ui/TerminalSurface.h"

namespace ostravel {
namespace {

constexpr Color BottomTone{0.043f, 0.11f, 0.17f, 1};
constexpr Color TopTone{0.1f, 0.2f, 0.27f, 1};
constexpr Color GlowTone{0.17f, 0.28f, 0.35f, 1};
constexpr float GlowStrength = 0.65f;

} // namespace

void TerminalSurface::Modify(UiMesh& mesh, const Rect& rect) const {
    for (UiVertex& vertex : mesh.vertices) {
        const float across = InverseLerp(rect.x, rect.XMax(), vertex.position.x);
        const float up = InverseLerp(rect.y, rect.YMax(), vertex.position.y);
        // The cube holds the glow near the top: on the left edge it is 0.65 at the top but 0.08
        // halfway up.
        const float glow = (1 - across) * up * up * up * GlowStrength;
        vertex.color = Color32::From(Lerp(Lerp(BottomTone, TopTone, up), GlowTone, glow) * vertex.color.ToColor());
    }
}

} // namespace ostravel
