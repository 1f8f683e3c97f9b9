#pragma once

#include "engine/core/Rect.h"
#include "engine/render/Assets.h"
#include "engine/ui/Font.h"

#include <map>
#include <optional>

namespace ostravel {

/// A texture that glyphs of any font and size are packed into, row by row, as they are asked for.
class GlyphPage {
public:
    struct Key {
        FontRef font;
        std::uint32_t glyph;
        float pixelSize;
        float shift; // part of a pixel
        bool bold;

        auto operator<=>(const Key&) const = default;
    };
    struct Cell {
        Rect pixels; // from the pen; empty for a glyph without ink
        Rect uv;
    };

    explicit GlyphPage(int side);

    const TextureRef& GetTexture() const { return texture; }
    /// None when there is no room left for it.
    std::optional<Cell> Find(const Key& key);

private:
    std::optional<Cell> Pack(const Font::Bitmap& bitmap);

    int side;
    TextureRef texture;
    std::map<Key, Cell> cells; // only ever looked up
    Vec2i cursor;
    int rowHeight = 0;
};

} // namespace ostravel
