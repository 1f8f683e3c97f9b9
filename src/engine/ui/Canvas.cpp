/*
 * Sizes a canvas to its camera's view or to the screen, and has the graphics below its object
 * drawn or hit-tested. Draw and TopmostAt both ask the layout for places computed from the current
 * Placement, so what is hit matches what is drawn. The list that HitTest walks holds plain
 * pointers, so a canvas leaves it when disabled and again when destroyed.
 */
#include "engine/ui/Canvas.h"

#include "engine/host/Screen.h"
#include "engine/ui/CanvasBatcher.h"
#include "engine/ui/CanvasLayout.h"
#include "engine/ui/Graphic.h"

namespace ostravel {
namespace {

std::vector<Canvas*> pointerCanvases; // the live ones that take the pointer

auto DrawingRank(const Canvas* canvas) {
    // Compared left to right: a canvas without a camera outranks one with a camera whatever their
    // orders, then the higher order wins, then the nearer plane, as -1 beats -2.
    return std::tuple(!canvas->GetCamera(), canvas->SortingOrder(), -canvas->Settings().planeDistance,
                      canvas->TrackedIdentity().serial);
}

} // namespace

Canvas::Canvas(CanvasSettings settings)
    : settings(settings), layout(std::make_unique<CanvasLayout>()), batcher(std::make_unique<CanvasBatcher>()) {
    SetSortingOrder(settings.sortingOrder);
}

Canvas::~Canvas() {
    std::erase(pointerCanvases, this);
}

Graphic* Canvas::HitTest(Vec2 screenPoint) {
    std::ranges::sort(pointerCanvases, std::greater(), DrawingRank);
    for (Canvas* canvas : pointerCanvases)
        if (Graphic* hit = canvas->TopmostAt(screenPoint)) return hit;
    return nullptr;
}

Vec2 Canvas::PixelSize() const {
    // At least one pixel each way, because the scale and the size are both divided by later.
    return glm::max(settings.camera ? settings.camera->PixelSize() : Screen::Size(), Vec2(1));
}

float Canvas::ScaleFactor() const {
    if (!settings.referenceSize) return 1;
    const Vec2 ratio = PixelSize() / *settings.referenceSize;
    // A 1080 by 1920 view against 1080 by 2400 has ratios 1 and 0.8: match 1 gives 0.8, match 0
    // gives 1.
    return std::pow(ratio.x, 1 - settings.match) * std::pow(ratio.y, settings.match);
}

UiPlacement Canvas::Placement() const {
    const float scale = ScaleFactor();
    const Vec2 center = PixelSize() / 2.0f;
    // The canvas rectangle is centered on zero: at scale 0.8 a 1080 by 1920 view spans -675 to 675
    // and -1200 to 1200, which maps back to pixels from 0.
    return {Rect::FromCorners(-center / scale, center / scale), {{scale, 0}, {0, scale}, center}, scale};
}

void Canvas::Submit(const Camera& camera, DrawList& list) {
    if (&camera != GetCamera()) return;
    const Vec3 unitsPerPixel(2 * camera.HalfHeight() / PixelSize().y);
    const Vec3 bottomLeft = camera.ViewportToWorld({0, 0}, settings.planeDistance);
    Draw({.localToWorld = Compose(bottomLeft, camera.Object().Rotation(), unitsPerPixel),
          .sortingOrder = SortingOrder(),
          .sortPoint = camera.ViewportToWorld({0.5f, 0.5f}, settings.planeDistance)},
         list);
}

void Canvas::SubmitOverlay(DrawList& list) {
    if (!GetCamera()) Draw({.sortingOrder = SortingOrder()}, list);
}

void Canvas::OnEnable() {
    Drawable::OnEnable();
    if (settings.takesPointer) pointerCanvases.push_back(this);
}

void Canvas::OnDisable() {
    Drawable::OnDisable();
    std::erase(pointerCanvases, this);
}

Graphic* Canvas::TopmostAt(Vec2 screenPoint) {
    const auto graphics = layout->Place(Object(), Placement());
    // Searched from the back, since the graphic drawn last lies on top.
    const auto hit = std::find_if(graphics.rbegin(), graphics.rend(), [&](const PlacedGraphic& placed) {
        return placed.graphic->TakesHits() && placed.placement.Contains(screenPoint) &&
               (!placed.clip || placed.clip->Contains(screenPoint));
    });
    return hit == graphics.rend() ? nullptr : hit->graphic;
}

void Canvas::Draw(const DrawItem& pattern, DrawList& list) {
    batcher->Update(layout->Place(Object(), Placement()));
    batcher->Submit(pattern, PixelSize(), list);
}

} // namespace ostravel
