/*
 * Rasterizes each glyph on first request and remembers its cell. Pack fills the texture from left
 * to right in rows, each as high as its highest glyph. Cells are never moved or freed, so a full
 * page has to be replaced by its owner.
 */
#include "engine/ui/text/GlyphPage.h"

#include "engine/render/Texture.h"

#include <utility>

namespace ostravel {
namespace {

constexpr int Margin = 1; // clear pixels around a glyph, for when it is drawn off the pixel grid
// White even where clear, so that blending with a neighbouring pixel changes only the alpha.
constexpr Color32 Blank{255, 255, 255, 0};

std::vector<Color32> WhiteWithCoverage(const std::vector<std::uint8_t>& coverage) {
    std::vector<Color32> pixels(coverage.size());
    for (std::size_t i = 0; i < coverage.size(); ++i) pixels[i].a = coverage[i];
    return pixels;
}

} // namespace

GlyphPage::GlyphPage(int side)
    : side(side),
      texture(Texture::Create("Glyph page", Vec2i(side), std::vector(static_cast<std::size_t>(side * side), Blank))) {}

std::optional<GlyphPage::Cell> GlyphPage::Find(const Key& key) {
    if (const auto found = cells.find(key); found != cells.end()) return found->second;
    const auto cell = Pack(key.font->Rasterize(key.glyph, key.pixelSize, key.shift, key.bold));
    // A refusal is not remembered; only cells are.
    if (cell) cells.emplace(key, *cell);
    return cell;
}

std::optional<GlyphPage::Cell> GlyphPage::Pack(const Font::Bitmap& bitmap) {
    // A glyph without ink takes no room, yet gets a cell, since none would mean a full page.
    if (bitmap.coverage.empty()) return Cell();
    const Vec2i size = bitmap.size + 2 * Margin;
    // Begins a new row above the highest glyph of the last one, and resets the height for it.
    if (cursor.x + size.x > side) cursor = {0, cursor.y + std::exchange(rowHeight, 0)};
    if (size.x > side || cursor.y + size.y > side) return {};

    texture->Write(cursor + Margin, bitmap.size, WhiteWithCoverage(bitmap.coverage));
    // The cell includes the margin, so its corner moves out by as much as the pixels were moved
    // in.
    const Vec2 corner(bitmap.corner - Margin);
    const Cell cell{Rect::FromCorners(corner, corner + Vec2(size)),
                    Rect::FromCorners(Vec2(cursor) / Vec2(side), Vec2(cursor + size) / Vec2(side))};
    cursor.x += size.x;
    rowHeight = std::max(rowHeight, size.y);
    return cell;
}

} // namespace ostravel
