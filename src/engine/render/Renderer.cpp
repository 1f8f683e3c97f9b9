/*
 * Implements what renderers share: the first material slot, world bounds, and a draw item that
 * subclasses complete.
 */
#include "engine/render/Renderer.h"

namespace ostravel {

void Renderer::SetMaterial(MaterialRef material) {
    if (materials.empty()) materials.emplace_back();
    materials.front() = std::move(material);
}

Bounds Renderer::WorldBounds() const {
    return LocalBounds().Transformed(Object().LocalToWorld());
}

DrawItem Renderer::NewItem() const {
    // The item only points to the overrides, so this renderer must outlive it.
    return {.localToWorld = Object().LocalToWorld(),
            .overrides = &overrides,
            .sortingOrder = SortingOrder(),
            .sortPoint = Object().PointToWorld(LocalBounds().center)};
}

} // namespace ostravel
