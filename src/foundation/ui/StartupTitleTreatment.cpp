/*
 * Shifts each run of six vertices by its character's index times the tracking, then recentres and
 * tints the whole.
 */
#include "foundation/ui/StartupTitleTreatment.h"

namespace ostravel {

void StartupTitleTreatment::Modify(UiMesh& mesh, const Rect& rect) const {
    constexpr int VerticesPerCharacter = 6;
    for (int i = 0; i < mesh.VertexCount(); ++i) {
        const int character = i / VerticesPerCharacter; // whole: a character moves as one
        mesh.vertices[i].position.x += tracking * static_cast<float>(character);
    }

    // Measured after the spacing and before the centring, so each vertex moves by the same amount.
    const Rect extent = mesh.Extent();
    for (UiVertex& vertex : mesh.vertices) {
        const float up = InverseLerp(extent.y, extent.YMax(), vertex.position.y);
        vertex.color = Color32::From(vertex.color.ToColor() * Lerp(bottom, top, up));
        vertex.position.x += rect.Center().x - extent.Center().x;
    }
}

} // namespace ostravel
