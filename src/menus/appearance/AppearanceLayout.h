#pragma once

#include "engine/core/Handle.h"
#include "menus/appearance/CardArea.h"

#include <vector>

namespace ostravel {

class TextLabel;
class UiRect;

/// Centres the appearance card in the safe area and places what is on it. A card too tall for the surface is squeezed,
/// with its fonts, while its widths stay.
class AppearanceLayout {
public:
    using AreaId = std::size_t;

    explicit AppearanceLayout(UiRect& card);

    void Place(UiRect& rect, CardArea area);
    /// An area that places nothing but is kept current by every layout, so that a press finds it ready.
    AreaId Track(CardArea area);
    Rect AreaOf(AreaId id) const { return placements[id].placed; }
    /// In card units. A label that shrinks gives up size until its text fits on one line.
    void SizeFont(TextLabel& label, float size, bool shrinks = false);

    /// Both lay the card out again when the value is new.
    void SetSafeArea(Rect normalized);
    void SetCardHeight(float height);

    /// For a surface of that many pixels; costs nothing unless that or the canvas's scale has changed.
    void Update(Vec2 size);
    /// For the canvas's own surface, changed or not.
    void Force();
    Vec2 CurrentSize() const;

    /// In fractions of the surface.
    Rect ScreenCard() const { return screenCard; }
    Vec2 CardSize() const { return {cardWidth, cardHeight}; }
    /// From fractions of the surface to card units.
    Vec2 ToLocal(Vec2 point) const;

private:
    struct Placement {
        Handle<UiRect> rect; // none for a tracked area
        CardArea area;
        Rect placed; // by the last layout
    };
    struct FontSize {
        Handle<TextLabel> label;
        float size;
        bool shrinks;
    };

    float CanvasScale() const;
    void Layout(Vec2 size);
    void PlaceAll();
    void Apply(Placement& placement) const;
    void SizeFonts(float canvasUnitsPerCardUnit) const;

    Handle<UiRect> card;
    std::vector<Placement> placements;
    std::vector<FontSize> fonts;
    Rect safe{0, 0, 1, 1};
    Rect screenCard;
    Vec2 lastSize;
    float lastCanvasScale = 0;
    float cardWidth = 328;
    float cardHeight = 524;
};

} // namespace ostravel
