/*
 * Builds the tiles and notes of the page once, under one layer that can be shown or hidden as a
 * whole, and afterwards only toggles and recolours them. Each tile leaves behind handles to its
 * rim and its check; a tap hands the tile's theme to the caller's callback and changes no mark
 * here. Refresh reads the stored preference and marks the matching tile, so it has to run after
 * construction and again after a change of theme.
 */
#include "menus/appearance/ThemeChoices.h"

#include "foundation/art/MissingArt.h"
#include "foundation/preferences/RidazorAppearancePreferences.h"
#include "foundation/ui/PresentationUI.h"
#include "menus/OutsideAddresses.h"
#include "menus/appearance/RidazorAppearanceGlyph.h"
#include "menus/controls/WindowParts.h"

#include <cstdlib>

namespace ostravel {
namespace {

struct Tile {
    std::string_view captionKey, picture;
};

// In the order of RidazorTheme.
constexpr Tile Tiles[]{
    {"appearance.theme.classic", "Startup01/RidazorBackground"},
    {"appearance.theme.tokyo", "Atmospheres/Tokyo/Menu"},
    {"appearance.theme.new_york", "Atmospheres/NewYork/Menu"},
    {"appearance.theme.iceland", "Atmospheres/Iceland/Menu"},
};

constexpr Rect PictureBand{0, 0.36f, 1, 0.28f}; // across the middle of the tall picture
constexpr Color RimColor{0.29f, 0.42f, 0.49f, 1};

// Returns a function of the card's size, not a fixed rectangle. On a card 342 wide, theme 3 falls
// in column 1 and row 1: x is 16 + 160 = 176, y is 122 + 134 = 256 and the width is 150, which
// leaves 10 between the columns and 16 at either edge.
CardArea TileArea(int theme) {
    const std::div_t place = std::div(theme, 2); // two to a row
    const float column = place.rem, row = place.quot;
    return [=](Vec2 card) { return Rect{16 + (card.x / 2 - 11) * column, 122 + 134 * row, (card.x - 42) / 2, 122}; };
}

SceneObject& AddCheck(Image& face) {
    Image& disc = WindowParts::Disc(face, "Selected check", {0.75f, 0.73f}, {0.94f, 0.94f}, PresentationUI::Mint);
    PresentationUI::Draw<RidazorAppearanceGlyph>(disc, "Check stroke", {0.19f, 0.19f}, {0.81f, 0.81f},
                                                 {0.03f, 0.18f, 0.16f, 1})
        .Check = true;
    return disc.Object();
}

} // namespace

ThemeChoices::ThemeChoices(AppearanceCard& card, const std::function<void(RidazorTheme)>& select)
    : backgrounds(WindowParts::Layer(card.Object(), "Background choices")) {
    // Each action keeps its own copy of `select`, because it runs after the constructor's
    // reference parameter has gone.
    for (int i = 0; i < ThemeCount; ++i) AddTile(card, i, [select, i] { select(static_cast<RidazorTheme>(i)); });
    AddNotes(card);
}

void ThemeChoices::AddTile(AppearanceCard& card, int theme, AppearanceCard::Action select) {
    const Tile& tile = Tiles[theme];
    Image& rim = card.Panel(*backgrounds, AppearanceCard::CaptionName(tile.captionKey) + " selected rim",
                            TileArea(theme), RimColor);
    Image& face =
        PresentationUI::Panel(rim, "Thumbnail face", {0.012f, 0.012f}, {0.988f, 0.988f}, {0.035f, 0.095f, 0.14f, 1});

    RawImage& view = PresentationUI::Draw<RawImage>(face, "Ridazor view", {0.02f, 0.3f}, {0.98f, 0.98f});
    view.SetTexture(MissingArt::LoadTexture(tile.picture, "Theme picture", "a blank thumbnail"));
    view.SetUvRect(PictureBand);

    constexpr int CaptionSize = 13;
    TextLabel& caption =
        PresentationUI::LocalizedLabel(face, tile.captionKey, {0.05f, 0.025f}, {0.96f, 0.28f}, CaptionSize, true);
    caption.SetAlignment(TextAlign::Left);
    card.Layout().SizeFont(caption, CaptionSize);

    // Refresh dereferences both arrays at each index, so a tile must fill its two slots here.
    themeBorders[theme] = rim;
    checks[theme] = AddCheck(face);
    card.AddHit(rim.Object(), TileArea(theme), std::move(select));
}

void ThemeChoices::AddNotes(AppearanceCard& card) {
    card.Label(*backgrounds, "appearance.theme.shared", CardRow(12, 390, 24), {12, TextAlign::Center})
        .SetColor(AppearanceCard::QuietText);

    TextLabel& credit =
        card.Label(*backgrounds, "appearance.credit.full", CardRow(12, 416, 40), {10, TextAlign::Center});
    credit.SetColor({0.63f, 0.77f, 0.79f, 1});
    newYorkCredit = credit.Object();
    // The hit area belongs to the credit's own object, which Refresh activates only for New York.
    card.AddHit(*newYorkCredit, CardRow(12, 412, 44), [] { OutsideAddresses::Open(OutsideAddress::PictureSource); });
}

void ThemeChoices::Refresh() {
    const RidazorTheme chosen = RidazorAppearancePreferences::Theme();
    newYorkCredit->SetActive(chosen == RidazorTheme::NewYork);
    for (int i = 0; i < ThemeCount; ++i) {
        const bool isChosen = i == static_cast<int>(chosen);
        checks[i]->SetActive(isChosen);
        themeBorders[i]->SetColor(isChosen ? PresentationUI::Mint : RimColor);
    }
}

} // namespace ostravel
