/*
 * Shapes a label's text once, breaks it into lines on demand and hands these to TextMesher. The
 * shaped glyphs are kept until text, font or boldness changes, while the lines are worked out anew
 * for each question. Measuring and drawing both go through Break, so they agree on where lines
 * end.
 */
#include "engine/ui/TextLabel.h"

#include "engine/ui/text/TextMesher.h"

namespace ostravel {

TextLabel::TextLabel(std::string text, int size, FontRef font)
    : text(std::move(text)), size(size), font(std::move(font)) {}

// Stands here because the header only declares ShapedText, and unique_ptr needs the whole type to
// delete it.
TextLabel::~TextLabel() = default;

void TextLabel::SetText(std::string_view value) {
    if (text == value) return;
    text = value;
    shaped.reset();
    MarkDirty();
}

void TextLabel::SetFont(const FontRef& value) {
    if (Change(font, value)) shaped.reset();
}

void TextLabel::SetBold(bool value) {
    if (Change(bold, value)) shaped.reset();
}

float TextLabel::PreferredWidth() const {
    return Break(Shaped(), size, Infinity).Width();
}

float TextLabel::PreferredHeight() const {
    return Break(Shaped(), size, Room().x).Height();
}

float TextLabel::MeasureHeight(std::string_view other) const {
    // The temporary ShapedText lives to the end of this statement, as long as the block that
    // refers to it.
    return Break(ShapedText(other, font, bold), size, Room().x).Height();
}

int TextLabel::DrawnSize() const {
    return Arrange(Room()).FontSize();
}

std::vector<std::string> TextLabel::Lines() const {
    const TextBlock block = Arrange(Room());
    std::vector<std::string> lines;
    for (const TextBlock::Line& line : block.Lines()) lines.emplace_back(Shaped().SourceOf(line.glyphs, text));
    return lines;
}

bool TextLabel::Fits() const {
    Vec2 room = Room();
    const TextBlock block = Arrange(room);
    // A font's line is higher than its letters, and no one sees that space stick out.
    if (block.Lines().size() == 1 && block.FontSize() <= room.y) room.y = Infinity;
    return block.Lines().empty() || block.FitsIn(room);
}

void TextLabel::BuildMesh(UiMesh& mesh, const Rect& rect) {
    glyphPage = TextMesher{Arrange(rect.Size()), rect, alignment, GetColor(), PixelScale()}.Build(mesh);
}

Vec2 TextLabel::Room() const {
    return UiRect::PlacementOf(Object()).rect.Size();
}

// The reference, and blocks made from it, hold only until a setter drops the cache.
const ShapedText& TextLabel::Shaped() const {
    if (!shaped) shaped = std::make_unique<ShapedText>(text, font, bold);
    return *shaped;
}

TextBlock TextLabel::Break(const ShapedText& source, int fontSize, float width) const {
    return {source, fontSize, lineSpacing, wraps ? width : Infinity};
}

TextBlock TextLabel::Arrange(Vec2 room) const {
    TextBlock block = Break(Shaped(), bestFit ? bestFit->y : size, room.x);
    // With sizes 10 to 14 it tries 14, 13 and so on, and stays at 10 even if that does not fit.
    while (bestFit && block.FontSize() > bestFit->x && !block.FitsIn(room))
        block = Break(Shaped(), block.FontSize() - 1, room.x);
    // Cut only after the search, which has to see the height of all lines.
    if (cutsLines) block.CutTo(room.y);
    return block;
}

} // namespace ostravel
