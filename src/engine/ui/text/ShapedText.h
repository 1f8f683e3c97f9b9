#pragma once

#include "engine/ui/Font.h"

#include <span>
#include <string>

namespace ostravel {

/// A text as a row of kerned glyphs, at no particular size and not yet broken into lines.
class ShapedText {
public:
    struct Glyph : Font::Glyph {
        const FontRef* font; // none for a line feed
        char32_t code;
        std::size_t byte; // where its character starts in the text

        bool IsSpace() const { return code == U' '; }
        bool IsLineFeed() const { return code == U'\n'; }
    };

    /// With no font at all it has no glyphs.
    ShapedText(std::string_view text, const FontRef& font, bool bold);
    ShapedText(const ShapedText&) = delete;
    ShapedText& operator=(const ShapedText&) = delete;

    std::span<const Glyph> Glyphs() const { return glyphs; }
    /// The part of the text that a stretch of its glyphs was made from.
    std::string_view SourceOf(std::span<const Glyph> stretch, std::string_view text) const;
    bool IsBold() const { return bold; }
    // Fractions of the font size.
    float Ascent() const { return primary ? primary->Ascent() : 0; }
    float Descent() const { return primary ? primary->Descent() : 0; }
    float LineHeight() const { return primary ? primary->LineHeight() : 0; }

private:
    const FontRef* FontFor(char32_t code) const;
    void AddRun(const FontRef* font, std::u32string_view codes, std::span<const std::size_t> bytes);

    FontRef fallback;
    FontRef primary;
    bool bold;
    std::vector<Glyph> glyphs;
};

} // namespace ostravel
