#pragma once

#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextAlign.h"

#include <optional>

namespace ostravel {

class ShapedText;
class TextBlock;

/// Plain UTF-8 text, at first centred, wrapped and cut at the bottom. Sizes are canvas units, and lines break at the
/// same words on every screen. Its mesh has six vertices for each visible character. Setting a property to the value
/// that it has costs nothing.
class TextLabel final : public Graphic {
public:
    /// Without a font it uses the built-in one.
    explicit TextLabel(std::string text = {}, int size = 14, FontRef font = nullptr);
    ~TextLabel() override;

    const std::string& Text() const { return text; }
    void SetText(std::string_view value);
    const FontRef& GetFont() const { return font; }
    void SetFont(const FontRef& value);
    bool IsBold() const { return bold; }
    void SetBold(bool value);
    int FontSize() const { return size; }
    void SetFontSize(int value) { Change(size, value); }
    TextAlign Alignment() const { return alignment; }
    void SetAlignment(TextAlign value) { Change(alignment, value); }
    /// Multiplies the font's own distance between lines.
    void SetLineSpacing(float value) { Change(lineSpacing, value); }
    /// Off, a line runs on beyond the sides.
    void SetWraps(bool value) { Change(wraps, value); }
    /// Off, lines run on beyond the height. The first line is never cut.
    void SetCutsLines(bool value) { Change(cutsLines, value); }
    /// Draws at the largest of these sizes at which the text fits, in place of the font size.
    void SetBestFit(int minSize, int maxSize) { Change(bestFit, {Vec2i(minSize, maxSize)}); }

    /// Of the longest line, were nothing wrapped.
    float PreferredWidth() const;
    /// Of all lines, wrapped to the rectangle's width.
    float PreferredHeight() const;
    /// What PreferredHeight would be with another text.
    float MeasureHeight(std::string_view other) const;
    /// The font size, or what best fit makes of it.
    int DrawnSize() const;
    /// As they are drawn.
    std::vector<std::string> Lines() const;
    /// False when a line is cut, a word is broken or the text runs out of the rectangle.
    bool Fits() const;

    TextureRef MainTexture() const override { return glyphPage; }
    bool SnapsToPixels() const override { return true; }

private:
    void BuildMesh(UiMesh& mesh, const Rect& rect) override;
    Vec2 Room() const;
    const ShapedText& Shaped() const;
    TextBlock Break(const ShapedText& source, int fontSize, float width) const;
    TextBlock Arrange(Vec2 room) const;

    std::string text;
    int size;
    FontRef font;
    bool bold = false;
    TextAlign alignment = TextAlign::Center;
    float lineSpacing = 1;
    bool wraps = true;
    bool cutsLines = true;
    std::optional<Vec2i> bestFit; // least and greatest size

    mutable std::unique_ptr<ShapedText> shaped; // none until needed
    TextureRef glyphPage;
};

} // namespace ostravel
