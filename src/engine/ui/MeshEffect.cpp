/*
 * Marks the graphic for a rebuild when an effect is switched on or off, and gives effects a way to
 * lay shadows behind the mesh.
 */
#include "engine/ui/MeshEffect.h"

#include "engine/ui/Graphic.h"

namespace ostravel {

void MeshEffect::OnEnable() {
    MarkGraphicDirty();
}

void MeshEffect::OnDisable() {
    MarkGraphicDirty();
}

// Appends one copy for each distance, then moves and recolours all but the last.
void MeshEffect::AddShadows(UiMesh& mesh, Color color, std::initializer_list<Vec2> distances) {
    const std::size_t vertexCount = mesh.vertices.size();
    const std::size_t indexCount = mesh.indices.size();
    for (std::size_t copy = 1; copy <= distances.size(); ++copy) {
        for (std::size_t i = 0; i < vertexCount; ++i) mesh.vertices.push_back(mesh.vertices[i]);
        // With 4 vertices, index 2 becomes 6 in the first copy and 10 in the second.
        for (std::size_t i = 0; i < indexCount; ++i)
            mesh.indices.push_back(mesh.indices[i] + static_cast<std::uint32_t>(copy * vertexCount));
    }
    // The last copy, drawn on top, stays as it was.
    auto vertex = mesh.vertices.begin();
    for (const Vec2& distance : distances) {
        for (std::size_t i = 0; i < vertexCount; ++i, ++vertex) {
            vertex->position += distance;
            // A vertex of alpha 0.5 under a shadow colour of alpha 0.5 gets 0.25.
            vertex->color = Color32::From(color.WithAlpha(color.a * vertex->color.ToColor().a));
        }
    }
}

void MeshEffect::MarkGraphicDirty() const {
    if (auto* graphic = Object().Get<Graphic>()) graphic->MarkDirty();
}

} // namespace ostravel
