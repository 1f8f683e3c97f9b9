/*
 * Collects what the live drawables submit and turns it into a sorted list for one view. Gather
 * stamps the layers, then Admit culls the items, sets shadow casters aside and gives each
 * remaining item a rank, and Sort copies the items out in the order of their ranks. Overlays skip
 * the culling and go by sorting order alone. Each gathering starts by clearing the lists, so spans
 * from the one before no longer hold.
 */
#include "engine/render/DrawQueue.h"

#include "engine/core/Guarded.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Shader.h"

namespace ostravel {
namespace {

constexpr float ViewMargin = 0.2f;    // world units; a shader may swell its mesh
constexpr float CasterMargin = 5;     // how far a shadow may reach into the view
constexpr float DepthsPerUnit = 1000; // things in one slanted plane must tie, whatever the rounding

// AllParts is -1 and passes the last test; a part beyond the mesh's list does not.
bool IsDrawable(const DrawItem& item) {
    return item.mesh && item.material && !item.mesh->Vertices().empty() && item.part < std::ssize(item.mesh->Parts());
}

/// How far the item lies beside the view; negative when it reaches in.
float DistanceFromView(const DrawItem& item, const Mat4& worldToClip, Vec2 halfSize) {
    const Bounds clip = item.mesh->LocalBounds().Transformed(worldToClip * item.localToWorld);
    // The view spans -1 to 1 in clip space. A centre at 1.5 with an extent of 0.2 leaves a gap of
    // 0.3, which is 2.4 world units at a half width of 8.
    const Vec2 gap = (glm::abs(Vec2(clip.center)) - Vec2(clip.extents) - 1.0f) * halfSize;
    return std::max(gap.x, gap.y);
}

std::int64_t Age(const Tracked& asset) {
    return asset.TrackedIdentity().serial;
}

} // namespace

void DrawQueue::Gather(const Camera& camera) {
    Begin();
    for (const Handle<Drawable>& drawable : Drawable::Live()) {
        const int layer = drawable->Object().Layer();
        if ((camera.Settings().layerMask >> layer & 1) == 0) continue;
        // Marks where this drawable's items begin, so that only they get its layer.
        const std::size_t first = submitted.size();
        Guarded([&] { drawable->Submit(camera, submitted); });
        for (DrawItem& item : std::span(submitted).subspan(first)) item.layer = layer;
    }
    Admit(camera);
    Sort();
}

void DrawQueue::GatherOverlays() {
    Begin();
    for (const Handle<Drawable>& drawable : Drawable::Live()) Guarded([&] { drawable->SubmitOverlay(submitted); });
    for (std::int64_t i = 0; i < std::ssize(submitted); ++i)
        if (IsDrawable(submitted[i])) ranks.push_back({0, submitted[i].sortingOrder, 0, 0, 0, 0, i});
    Sort();
}

void DrawQueue::Begin() {
    submitted.clear();
    ranks.clear();
    sorted.clear();
    casters.clear();
}

void DrawQueue::Admit(const Camera& camera) {
    const Mat4 worldToClip = camera.WorldToClip();
    const Vec2 halfSize = camera.HalfSize();
    const Vec3 eye = camera.Object().Position(), forward = camera.Object().ForwardAxis();
    for (std::int64_t i = 0; i < std::ssize(submitted); ++i) {
        const DrawItem& item = submitted[i];
        if (!IsDrawable(item)) continue;
        const float distance = DistanceFromView(item, worldToClip, halfSize);
        // Tested before the view's narrower margin, since an item out of sight may still throw its
        // shadow into it.
        if (item.shadowCaster && distance < CasterMargin)
            casters.push_back(
                {.mesh = item.shadowCaster, .part = DrawItem::AllParts, .localToWorld = item.localToWorld});
        // Put this way round, the test also drops a distance that is not a number.
        if (!(distance < ViewMargin)) continue;

        const Shader& shader = *item.material->GetShader();
        const int queue = item.material->RenderQueue();
        // Rounded to thousandths of a unit: depths of 2.3456 and 2.3458 both become 2346 and tie.
        const std::int64_t depth = std::llround(Dot(item.sortPoint - eye, forward) * DepthsPerUnit);
        // Ranks compare from left to right. Opaque items group by shader, part and mesh before
        // depth, nearest first. Transparent ones negate the depth to go farthest first, unless
        // their shader allows any order, in which case they group by mesh.
        if (queue <= Material::LastOpaqueQueue)
            ranks.push_back({0, queue, Age(shader), item.part, Age(*item.mesh), depth, i});
        else if (shader.Source().anyOrder)
            ranks.push_back({1, item.sortingOrder, queue, 0, Age(*item.mesh), 0, i});
        else
            ranks.push_back({1, item.sortingOrder, queue, -depth, 0, 0, i});
    }
    std::ranges::sort(casters, {}, [](const DrawItem& caster) { return Age(*caster.mesh); });
}

void DrawQueue::Sort() {
    // The place at the end makes every rank unique, so ties keep the order of submission though
    // this sort is not stable.
    std::ranges::sort(ranks);
    for (const Rank& rank : ranks) sorted.push_back(submitted[rank.back()]);
}

} // namespace ostravel
