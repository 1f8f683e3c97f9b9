/*
 * Turns UTF-8 into glyphs that remember their font and their first byte. The text is decoded,
 * split into runs that share a font, and each run is shaped by itself, so there is no kerning
 * across a change of font. Line feeds become glyphs without a font, which TextBlock breaks at.
 */
#include "engine/ui/text/ShapedText.h"

#include <bit>

namespace ostravel {
namespace {

constexpr char32_t ReplacementCharacter = 0xFFFD;

/// Reads the UTF-8 character at `position` and moves past it. A damaged one reads as the replacement character.
char32_t Decode(std::string_view text, std::size_t& position) {
    const auto lead = static_cast<unsigned char>(text[position++]);
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return ReplacementCharacter;
    // Keeps the payload bits of the lead byte: for C3 A9 the length is 2, C3 gives 3, and A9 makes
    // it E9.
    char32_t code = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that does not belong is left unread, and starts the next character.
        if (position == text.size() || (text[position] & 0xC0) != 0x80) return ReplacementCharacter;
        code = code << 6 | (text[position++] & 0x3F);
    }
    return code;
}

} // namespace

// The fallback must be declared before the primary, which may be copied from it.
ShapedText::ShapedText(std::string_view text, const FontRef& font, bool bold)
    : fallback(Font::BuiltIn()), primary(font ? font : fallback), bold(bold) {
    if (!primary) return;
    std::u32string codes;
    std::vector<std::size_t> bytes;
    for (std::size_t position = 0; position < text.size();) {
        bytes.push_back(position);
        const char32_t code = Decode(text, position);
        // One character for one, so codes and bytes keep the same indices.
        codes.push_back(code == U'\t' || code == U'\r' ? U' ' : code);
    }
    for (std::size_t first = 0, end = 0; first < codes.size(); first = end) {
        // Runs are told apart by the address of the member, and glyphs keep that address, which is
        // why a ShapedText cannot be copied.
        const FontRef* runFont = FontFor(codes[first]);
        while (end < codes.size() && FontFor(codes[end]) == runFont) ++end;
        AddRun(runFont, std::u32string_view(codes).substr(first, end - first), std::span(bytes).subspan(first));
    }
}

std::string_view ShapedText::SourceOf(std::span<const Glyph> stretch, std::string_view text) const {
    if (stretch.empty()) return {};
    const Glyph* last = &stretch.back();
    // Ends where the next glyph's character starts, so the stretch must lie in this object's own
    // glyphs, and the text must be the one they were shaped from.
    return text.substr(0, last == &glyphs.back() ? text.size() : last[1].byte).substr(stretch.front().byte);
}

const FontRef* ShapedText::FontFor(char32_t code) const {
    if (code == U'\n') return nullptr;
    // A character that neither font has stays with the primary one.
    return !primary->Has(code) && fallback && fallback->Has(code) ? &fallback : &primary;
}

void ShapedText::AddRun(const FontRef* font, std::u32string_view codes, std::span<const std::size_t> bytes) {
    if (!font) {
        for (std::size_t i = 0; i < codes.size(); ++i) glyphs.push_back({{}, nullptr, codes[i], bytes[i]});
        return;
    }
    for (Font::Glyph glyph : (*font)->Shape(codes)) {
        // A glyph that does not move the pen, as a combining mark may not, must stay on its base.
        if (bold && glyph.advance > 0) glyph.advance += Font::BoldGain;
        glyphs.push_back({glyph, font, codes[glyph.character], bytes[glyph.character]});
    }
}

} // namespace ostravel
