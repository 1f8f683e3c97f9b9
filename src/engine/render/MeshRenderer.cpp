/*
 * Turns a mesh and its material slots into draw items, one for each filled slot, or a single one
 * for the whole mesh when all slots hold the same material.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/Mesh.h"

namespace ostravel {

MeshRenderer::MeshRenderer(MeshRef mesh, MaterialRef material) : mesh(std::move(mesh)) {
    if (material) SetMaterial(std::move(material));
}

Bounds MeshRenderer::LocalBounds() const {
    return mesh ? mesh->LocalBounds() : Bounds();
}

void MeshRenderer::Submit(const Camera&, DrawList& list) {
    if (!mesh) return;
    DrawItem item = NewItem();
    item.mesh = mesh.get();
    item.receivesShadows = receivesShadows;
    if (castsShadows) item.shadowCaster = mesh->ShadowProxy() ? mesh->ShadowProxy().get() : mesh.get();

    const bool whole = HasOneMaterialThroughout();
    // Parts beyond the last slot are not drawn: 3 parts with 2 differing materials give 2 items.
    const std::size_t slots = whole ? 1 : std::min(mesh->Parts().size(), Materials().size());
    for (std::size_t slot = 0; slot < slots; ++slot) {
        if (!Materials()[slot]) continue;
        item.material = Materials()[slot].get();
        item.part = whole ? DrawItem::AllParts : static_cast<int>(slot);
        list.push_back(item);
        // The caster stands for the whole mesh, so only the first item carries it; otherwise each
        // part would cast it again.
        item.shadowCaster = nullptr;
    }
}

bool MeshRenderer::HasOneMaterialThroughout() const {
    const auto& slots = Materials();
    return !slots.empty() && slots.size() >= mesh->Parts().size() &&
           std::ranges::count(slots, slots.front()) == std::ssize(slots);
}

} // namespace ostravel
