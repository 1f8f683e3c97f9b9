/*
 * Turns areas in card units, y down, into anchors, y up, and fits the card and its fonts to the
 * surface. Placements and fonts are registered once, then recomputed whenever the surface, canvas
 * scale, safe area or card height changes. The card's own anchors carry the squeeze, so what lies
 * on it is always placed for the full card height.
 */
#include "menus/appearance/AppearanceLayout.h"

#include "engine/host/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiRect.h"
#include "foundation/ui/RidazorHeaderLayout.h"

namespace ostravel {
namespace {

constexpr Vec2 Margins{32, 24}; // card units kept free in the safe area, both sides together
constexpr float LeastCanvasScale = 0.001f;

void ShrinkToOneLine(TextLabel& label) {
    // A label with no width yet is left alone, and the size never drops below 1, so the loop ends
    // even when the text cannot fit.
    const float width = label.GetRect().Size().x;
    while (width > 0 && label.FontSize() > 1 && label.PreferredWidth() > width) label.SetFontSize(label.FontSize() - 1);
}

} // namespace

AppearanceLayout::AppearanceLayout(UiRect& card) : card(card) {}

void AppearanceLayout::Place(UiRect& rect, CardArea area) {
    Apply(placements.emplace_back(Placement{rect, std::move(area), {}}));
}

AppearanceLayout::AreaId AppearanceLayout::Track(CardArea area) {
    Apply(placements.emplace_back(Placement{{}, std::move(area), {}}));
    // Placements are only ever appended, so the index stays good as an id.
    return placements.size() - 1;
}

void AppearanceLayout::SizeFont(TextLabel& label, float size, bool shrinks) {
    fonts.push_back({label, size, shrinks});
}

void AppearanceLayout::SetSafeArea(Rect normalized) {
    if (normalized == safe) return;
    safe = normalized;
    Force();
}

void AppearanceLayout::SetCardHeight(float height) {
    if (height == cardHeight) return;
    cardHeight = height;
    Force();
}

void AppearanceLayout::Update(Vec2 size) {
    if (size != lastSize || !Approximately(CanvasScale(), lastCanvasScale)) Layout(size);
}

void AppearanceLayout::Force() {
    Layout(CurrentSize());
}

Vec2 AppearanceLayout::CurrentSize() const {
    const Canvas* canvas = card->Object().GetInParents<Canvas>();
    return glm::max(canvas ? canvas->PixelSize() : Screen::Size(), Vec2(1));
}

Vec2 AppearanceLayout::ToLocal(Vec2 point) const {
    // Undoes the squeeze too: on a card of 524 units lying between 0.03 and 0.97 of the surface, a
    // point at 0.5 gives y = 0.47 / 0.94 * 524 = 262.
    return Vec2(point.x - screenCard.x, screenCard.YMax() - point.y) / screenCard.Size() * CardSize();
}

float AppearanceLayout::CanvasScale() const {
    const Canvas* canvas = card->Object().GetInParents<Canvas>();
    return canvas ? std::max(canvas->ScaleFactor(), LeastCanvasScale) : 1;
}

void AppearanceLayout::Layout(Vec2 size) {
    lastSize = size;
    lastCanvasScale = CanvasScale();

    const float unit = RidazorHeaderLayout::Unit(size);
    // With 1080 by 1200 pixels, a unit of 3 and the whole surface as safe area, the room is 328 by
    // 376. A card of 524 then gets a fit of 376 / 524, about 0.72, and covers 376 * 3 / 1200 =
    // 0.94 of the height.
    const Vec2 room = size * safe.Size() / unit - Margins;
    const float previewLayoutFit = Clamp01(room.y / cardHeight);
    cardWidth = std::max(room.x, 1.0f);

    const Vec2 extent = Vec2(cardWidth, cardHeight * previewLayoutFit) * unit / size;
    screenCard = Rect::FromCorners(safe.Center() - extent / 2.0f, safe.Center() + extent / 2.0f);
    card->SetAnchors(screenCard);
    PlaceAll();
    // Comes after the placing, because shrinking measures the labels' widths.
    SizeFonts(previewLayoutFit * unit / lastCanvasScale);
}

void AppearanceLayout::PlaceAll() {
    for (Placement& placement : placements) Apply(placement);
}

// Also as a placement is added, so that one added after a layout is ready before the next.
void AppearanceLayout::Apply(Placement& placement) const {
    // On a card of 524, an area at y 15 and 38 high gets its top anchor at 1 - 15 / 524, about
    // 0.97, and its bottom at 1 - 53 / 524, about 0.90.
    const Rect area = placement.placed = placement.area(CardSize());
    if (placement.rect)
        placement.rect->SetAnchors({area.x / cardWidth, 1 - area.YMax() / cardHeight},
                                   {area.XMax() / cardWidth, 1 - area.y / cardHeight});
}

void AppearanceLayout::SizeFonts(float canvasUnitsPerCardUnit) const {
    for (const FontSize& font : fonts) {
        // Starts again from the registered size each time, so a label shrunk for a long text can
        // grow back for a shorter one.
        font.label->SetFontSize(std::max(1, RoundToInt(font.size * canvasUnitsPerCardUnit)));
        if (font.shrinks) ShrinkToOneLine(*font.label);
    }
}

} // namespace ostravel
