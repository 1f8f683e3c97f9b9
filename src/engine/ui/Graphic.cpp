/*
 * Keeps a graphic's mesh and rebuilds it when it is asked for after a change; MeshAt also counts a
 * new rectangle or pixel scale as one.
 */
#include "engine/ui/Graphic.h"

#include "engine/ui/MeshEffect.h"

namespace ostravel {

const UiMesh& Graphic::CurrentMesh() {
    return MeshAt(UiRect::PlacementOf(Object()));
}

const UiMesh& Graphic::MeshAt(const UiPlacement& placement) {
    Change(builtRect, placement.rect);
    Change(builtScale, placement.pixelScale);
    if (dirty) Rebuild();
    return builtMesh;
}

void Graphic::Rebuild() {
    // Cleared first, so that a MarkDirty during the build brings another.
    dirty = false;
    ++buildCount;
    builtMesh.Clear();
    visibleExtent.reset();
    if (builtRect.width < 0 || builtRect.height < 0) return;
    BuildMesh(builtMesh, builtRect);
    if (builtMesh.vertices.empty()) return;

    for (const auto& component : Object().Components())
        if (const auto* effect = dynamic_cast<const MeshEffect*>(component.get()); effect && effect->IsEnabled())
            effect->Modify(builtMesh, builtRect);
    // Only alpha counts here: a mesh of clear vertices is kept, but has no extent.
    if (std::ranges::any_of(builtMesh.vertices, [](const UiVertex& vertex) { return vertex.color.a > 0; }))
        visibleExtent = builtMesh.Extent();
}

} // namespace ostravel
