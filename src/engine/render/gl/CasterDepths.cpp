/*
 * Keeps a 16-bit depth map of the casters and repaints it when the size, the view or the casters
 * differ from the last drawing. Prepare asks Shows for that, lets Remember record the new state,
 * and draws from the record. Whether it drew or not, the map ends up bound to the unit.
 */
#include "engine/render/gl/CasterDepths.h"

#include "engine/render/Material.h"

namespace ostravel {
namespace {

std::pair<Handle<Mesh>, int> RevisionOf(const DrawItem& item) {
    return {item.mesh, item.mesh->Revision()};
}

} // namespace

void CasterDepths::Prepare(Painter& painter, std::span<const DrawItem> casters, const Mat4& worldToClip, Vec2i size,
                           TextureUnit unit) {
    if (!Shows(casters, worldToClip, size)) {
        // This has to come before the draw, which reads the list that Remember fills.
        Remember(casters, worldToClip);
        Surface::Ensure(map, {size, GL_NONE, GL_DEPTH_COMPONENT16}).Clear({});
        painter.Draw(shown, {.worldToClip = worldToClip});
    }
    BindTexture(unit, map->Picture());
}

// Casters are compared in order, so the same ones in another order count as a change. Materials
// are not compared.
bool CasterDepths::Shows(std::span<const DrawItem> casters, const Mat4& worldToClip, Vec2i size) const {
    return map && map->Size() == size && worldToClip == shownView &&
           std::ranges::equal(casters, shown, {}, &DrawItem::localToWorld, &DrawItem::localToWorld) &&
           std::ranges::equal(casters, revisions, {}, RevisionOf);
}

void CasterDepths::Remember(std::span<const DrawItem> casters, const Mat4& worldToClip) {
    const MaterialRef material = Material::Plain("Shaders/Passes/Caster");
    shownView = worldToClip;
    shown.clear();
    revisions.clear();
    for (const DrawItem& caster : casters) {
        shown.emplace_back(caster).material = material.get();
        revisions.push_back(RevisionOf(caster));
    }
}

} // namespace ostravel
