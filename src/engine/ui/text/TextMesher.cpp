/*
 * Lays out a text block in pixels and writes a quad for each glyph with ink, in canvas units. All
 * texts share one page, which is replaced when it has no room for a glyph; the text is then built
 * again from the start. A mesh goes only with the texture that its own Build returned.
 */
#include "engine/ui/text/TextMesher.h"

#include "engine/ui/text/GlyphPage.h"

namespace ostravel {
namespace {

constexpr int PageSide = 1024;
constexpr int LargestPageSide = 4096;

std::optional<GlyphPage> sharedPage;

/// How many places within a pixel a glyph may start at. Small text looks unevenly spaced with fewer.
float PlacesPerPixel(float pixelSize) {
    return pixelSize < 24 ? 4 : pixelSize < 48 ? 2 : 1;
}

} // namespace

void TextMesher::Reset() {
    sharedPage.reset();
}

TextureRef TextMesher::Build(UiMesh& mesh) const {
    if (block.Lines().empty() || PixelSize() <= 0) return nullptr;
    if (!sharedPage) sharedPage.emplace(PageSide);
    // The first retry takes an empty page of 1024, since other texts may have filled the old one;
    // later ones take 2048 and 4096. If even that fails, the mesh keeps the glyphs placed so far.
    for (int side = PageSide; !TryBuild(mesh, *sharedPage) && side <= LargestPageSide; side *= 2)
        sharedPage.emplace(side);
    return sharedPage->GetTexture();
}

bool TextMesher::TryBuild(UiMesh& mesh, GlyphPage& page) const {
    // A failed try leaves vertices whose uv belong to the discarded page.
    mesh.Clear();
    for (std::size_t line = 0; line < block.Lines().size(); ++line) {
        Vec2 pen = block.LineOrigin(line, rect, alignment) * pixelScale;
        for (const auto& glyph : block.Lines()[line].glyphs) {
            if (!TryAddGlyph(mesh, page, glyph, pen + glyph.offset * PixelSize())) return false;
            // The pen itself is never rounded, so rounding errors do not add up along the line.
            pen.x += glyph.advance * PixelSize();
        }
    }
    return true;
}

bool TextMesher::TryAddGlyph(UiMesh& mesh, GlyphPage& page, const ShapedText::Glyph& glyph, Vec2 pen) const {
    const float places = PlacesPerPixel(PixelSize());
    // At 16 pixels, 10.3 becomes 10.25: pixel 10 and shift 0.25. So few shifts let glyphs share
    // cells in the page.
    const float x = std::round(pen.x * places) / places;
    const Vec2 pixel(std::floor(x), std::round(pen.y));
    // A block's lines hold no line feeds, so the font is always set.
    const auto cell = page.Find({*glyph.font, glyph.index, PixelSize(), x - pixel.x, block.Text().IsBold()});
    if (!cell) return false;
    if (cell->pixels.width == 0) return true;

    for (const Vec2& corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(0, 0), Vec2(1, 1), Vec2(1, 0)})
        mesh.indices.push_back(
            mesh.AddVertex((pixel + cell->pixels.At(corner)) / pixelScale, color, cell->uv.At(corner)));
    return true;
}

} // namespace ostravel
