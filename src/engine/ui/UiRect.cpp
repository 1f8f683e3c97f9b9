/*
 * Works out where a rectangle lies by walking up the parents to the nearest canvas and placing
 * each level in the one above. Nothing is cached, so a changed anchor, turn or scale counts from
 * the next question on, and each question costs the whole walk.
 */
#include "engine/ui/UiRect.h"

#include "engine/ui/Canvas.h"

namespace ostravel {

UiPlacement UiRect::PlacementOf(const SceneObject& object) {
    if (const auto* canvas = object.Get<Canvas>()) return canvas->Placement();
    const UiPlacement parent = object.Parent() ? PlacementOf(*object.Parent()) : UiPlacement();
    const auto* rect = object.Get<UiRect>();
    return rect ? rect->PlaceIn(parent) : parent;
}

void UiRect::SetAnchors(Vec2 min, Vec2 max) {
    anchorMin = min;
    anchorMax = max;
}

void UiRect::Pin(Vec2 anchor, Vec2 size) {
    // Equal anchors leave no size between them, so the extra size is the whole size.
    SetAnchors(anchor, anchor);
    extraSize = size;
}

void UiRect::FitInParent(float aspect) {
    sizing = Sizing::Fit;
    aspectRatio = aspect;
}

void UiRect::CoverParent(float aspect) {
    sizing = Sizing::Cover;
    aspectRatio = aspect;
}

Rect UiRect::ScreenRect() const {
    const UiPlacement placement = PlacementOf(Object());
    return placement.toScreen.Apply(placement.rect);
}

UiPlacement UiRect::PlaceIn(const UiPlacement& parent) const {
    const Rect area = AreaIn(parent.rect);
    const Quat turn = Object().LocalRotation();
    const Vec3 scale = Object().LocalScale();
    // Maps the pivot, which is the origin of the local rectangle, to its place in the parent; that
    // is why turn and scale act about it.
    const Affine2 toParent{Vec2(turn * Right) * scale.x, Vec2(turn * Up) * scale.y, area.At(pivot) + offset};
    const Rect local{-pivot.x * area.width, -pivot.y * area.height, area.width, area.height};
    return {local, parent.toScreen * toParent, parent.pixelScale};
}

Rect UiRect::AreaIn(const Rect& parent) const {
    Vec2 size = parent.Size() * (anchorMax - anchorMin) + extraSize;
    // The pivot shares out the extra size: with full anchors, -20 and a pivot of 0.5, each side
    // moves in by 10.
    Vec2 corner = parent.At(anchorMin) - extraSize * pivot;
    if (sizing != Sizing::Anchors) {
        // In a parent of 200 by 100 with aspect 1 the widths are 100 to fit and 200 to cover. The
        // braces make minmax return values; its two-argument form would refer to a dead temporary.
        const auto [fitting, covering] = std::minmax({parent.width, parent.height * aspectRatio});
        const float width = sizing == Sizing::Fit ? fitting : covering;
        size = {width, width / aspectRatio};
        corner = parent.At(pivot) - size * pivot;
    }
    return {corner.x, corner.y, size.x, size.y};
}

} // namespace ostravel
