/*
 * Turns a sprite into one draw item: a shared quad, stretched over the sprite's bounds and showing
 * its part of the texture.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Sprite.h"

namespace ostravel {

SpriteRenderer::SpriteRenderer(SpriteRef sprite, Color color, int sortingOrder)
    : sprite(std::move(sprite)), color(color) {
    SetSortingOrder(sortingOrder);
    SetMaterial(Material::Plain("Shaders/Sprite"));
}

Bounds SpriteRenderer::LocalBounds() const {
    Bounds bounds = sprite ? sprite->LocalBounds() : Bounds();
    // Flipping mirrors about the pivot, not the middle, so a centre at 1 moves to -1.
    if (flipX) bounds.center.x = -bounds.center.x;
    return bounds;
}

void SpriteRenderer::Submit(const Camera&, DrawList& list) {
    if (!sprite || color.a <= 0) return;
    const Bounds bounds = LocalBounds();
    const Vec3 size = bounds.Size();
    // Mesh, material and texture go in as raw pointers; the item doesn't keep them alive.
    DrawItem& item = list.emplace_back(NewItem());
    item.mesh = Mesh::Quad().get();
    item.material = GetMaterial().get();
    // The negative width mirrors the picture. Depth is scaled by 1 since the flat bounds' 0 would
    // make the matrix singular.
    item.localToWorld *= Compose(bounds.center, {}, {flipX ? -size.x : size.x, size.y, 1});
    item.mainTexture = sprite->GetTexture().get();
    item.tint = color;
    item.uvRect = sprite->UvRect();
}

} // namespace ostravel
