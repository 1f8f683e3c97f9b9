#pragma once

#include "engine/core/Rect.h"
#include "engine/ui/TextAlign.h"
#include "engine/ui/text/ShapedText.h"

namespace ostravel {

/// A shaped text at one size, broken into lines. Lengths are canvas units. It refers to the text.
class TextBlock {
public:
    struct Line {
        std::span<const ShapedText::Glyph> glyphs; // without the spaces at its end
        float width;
    };

    /// Breaks at line feeds, and where a line would pass `maxWidth`: after a space or a hyphen, or failing that inside
    /// a word.
    TextBlock(const ShapedText& text, int fontSize, float lineSpacing, float maxWidth);

    const ShapedText& Text() const { return *text; }
    int FontSize() const { return fontSize; }
    const std::vector<Line>& Lines() const { return lines; }
    float Width() const;
    float Height() const { return HeightOf(lines.size()); }
    /// Nothing has been cut off and no word has been broken.
    bool IsWhole() const { return whole; }
    bool FitsIn(Vec2 room) const;

    /// Drops the lines that end below that height, but for the first.
    void CutTo(float height);
    /// Where a line's baseline starts.
    Vec2 LineOrigin(std::size_t line, const Rect& rect, TextAlign alignment) const;

private:
    std::size_t TakeLine(std::span<const ShapedText::Glyph> rest, float maxWidth);
    void AddLine(std::span<const ShapedText::Glyph> glyphs);
    float HeightOf(std::size_t lineCount) const;

    const ShapedText* text;
    int fontSize;
    float lineStep;
    std::vector<Line> lines;
    bool whole = true;
};

} // namespace ostravel
