/*
 * Breaks shaped glyphs into lines at one font size, then measures, cuts and aligns them. The
 * constructor calls TakeLine until no glyph is left, and AddLine stores each line as a view into
 * the ShapedText, which must therefore outlive the block. CutTo changes the height that LineOrigin
 * aligns by, so cut before asking for origins.
 */
#include "engine/ui/text/TextBlock.h"

namespace ostravel {
namespace {

constexpr float Tolerance = 0.01f; // a text fits a rectangle made to its measure, whatever the rounding

bool MayBreakBetween(const ShapedText::Glyph& before, const ShapedText::Glyph& after) {
    // Never breaks before a space, so a row of spaces stays at the end of its line, where AddLine
    // trims it.
    return !after.IsSpace() && (before.IsSpace() || before.code == U'-');
}

/// The point of a rectangle that the alignment names, in fractions.
Vec2 AnchorOf(TextAlign alignment) {
    // Relies on the order of the enum, three to a row from the top: Right is 5, which gives (1,
    // 0.5).
    const int index = static_cast<int>(alignment);
    return Vec2(index % 3, 2 - index / 3) / 2.0f;
}

} // namespace

TextBlock::TextBlock(const ShapedText& text, int fontSize, float lineSpacing, float maxWidth)
    : text(&text), fontSize(fontSize), lineStep(text.LineHeight() * fontSize * lineSpacing) {
    const auto glyphs = text.Glyphs();
    for (auto rest = glyphs; !rest.empty();) rest = rest.subspan(TakeLine(rest, maxWidth));
    // A line feed at the very end has used itself up, but still opens an empty last line.
    if (!glyphs.empty() && glyphs.back().IsLineFeed()) AddLine({});
}

float TextBlock::Width() const {
    return lines.empty() ? 0 : std::ranges::max(lines, {}, &Line::width).width;
}

bool TextBlock::FitsIn(Vec2 room) const {
    return whole && Width() <= room.x + Tolerance && Height() <= room.y + Tolerance;
}

void TextBlock::CutTo(float height) {
    while (lines.size() > 1 && Height() > height + Tolerance) {
        // Losing an empty line loses no text, so the block stays whole.
        whole = whole && lines.back().glyphs.empty();
        lines.pop_back();
    }
}

Vec2 TextBlock::LineOrigin(std::size_t line, const Rect& rect, TextAlign alignment) const {
    const Vec2 anchor = AnchorOf(alignment);
    // How far the first line's top lies above the anchor: nothing for top, half the height for
    // centre, all of it for bottom.
    const float top = Height() * (1 - anchor.y);
    return rect.At(anchor) + Vec2(-lines[line].width * anchor.x, top - text->Ascent() * fontSize - lineStep * line);
}

/// Returns how many glyphs the line used up, at least one.
std::size_t TextBlock::TakeLine(std::span<const ShapedText::Glyph> rest, float maxWidth) {
    std::size_t lastBreak = 0;
    float width = 0;
    for (std::size_t i = 0; i < rest.size(); ++i) {
        if (rest[i].IsLineFeed()) {
            AddLine(rest.first(i));
            return i + 1;
        }
        // Noted before the width is tested, so that a break right before the glyph that is too
        // wide counts.
        if (i > 0 && MayBreakBetween(rest[i - 1], rest[i])) lastBreak = i;
        width += rest[i].advance * fontSize;
        // The first glyph is taken however wide, or the constructor would never end. Spaces may
        // hang over. With advances of 10 and a width of 35, "ab cd" passes it at c and breaks
        // there, leaving "ab" 20 wide.
        if (i > 0 && !rest[i].IsSpace() && width > maxWidth + Tolerance) {
            whole = whole && lastBreak > 0;
            const std::size_t end = lastBreak > 0 ? lastBreak : i;
            AddLine(rest.first(end));
            return end;
        }
    }
    AddLine(rest);
    return rest.size();
}

void TextBlock::AddLine(std::span<const ShapedText::Glyph> glyphs) {
    while (!glyphs.empty() && glyphs.back().IsSpace()) glyphs = glyphs.first(glyphs.size() - 1);
    float width = 0;
    for (const auto& glyph : glyphs) width += glyph.advance * fontSize;
    lines.push_back({glyphs, width});
}

float TextBlock::HeightOf(std::size_t lineCount) const {
    // Without the test for zero, the unsigned count minus one would wrap round.
    return lineCount == 0 ? 0 : (text->Ascent() + text->Descent()) * fontSize + lineStep * (lineCount - 1);
}

} // namespace ostravel
