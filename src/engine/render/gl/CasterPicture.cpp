/*
 * Remembers the casters, mesh revisions and view that a map was made from, so that its owner can
 * skip drawing while Update returns false. Draw replays the remembered list, so Update has to come
 * first. BoundsAlong stands apart from that state.
 */
#include "engine/render/gl/CasterPicture.h"

#include "engine/render/Material.h"

namespace ostravel {
namespace {

std::pair<Handle<Mesh>, int> RevisionOf(const DrawItem& item) {
    return {item.mesh, item.mesh->Revision()};
}

} // namespace

Bounds CasterPicture::BoundsAlong(Quat rotation, std::span<const DrawItem> casters) {
    // With the rotation undone, its axes lie on the coordinate axes, so a plain box in this space
    // is aligned to it.
    const Mat4 turn = Compose({}, Inverse(rotation), Vec3(1));
    const auto boundsOf = [&](const DrawItem& item) {
        return item.mesh->LocalBounds().Transformed(turn * item.localToWorld);
    };
    Bounds bounds = boundsOf(casters.front());
    for (const DrawItem& caster : casters) bounds.Enclose(boundsOf(caster));
    return bounds;
}

bool CasterPicture::Update(std::span<const DrawItem> casters, const ViewUniforms& view) {
    // Of the view, a change in the matrix or the target size alone counts.
    if (view.worldToClip == shownView.worldToClip && view.targetSize == shownView.targetSize &&
        std::ranges::equal(casters, shown, {}, &DrawItem::localToWorld, &DrawItem::localToWorld) &&
        std::ranges::equal(casters, revisions, {}, RevisionOf))
        return false;

    shownView = view;
    shown.assign(casters.begin(), casters.end());
    revisions.clear();
    std::ranges::transform(casters, std::back_inserter(revisions), RevisionOf);
    return true;
}

void CasterPicture::Draw(Painter& painter, std::string_view shaderPath) {
    const MaterialRef material = Material::Plain(shaderPath);
    // Overwriting the materials is harmless to the next Update, which does not compare them.
    for (DrawItem& item : shown) item.material = material.get();
    painter.Draw(shown, shownView);
}

} // namespace ostravel
