#pragma once

#include "engine/core/Math.h"

#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

namespace ostravel {

using FontRef = std::shared_ptr<class Font>;

/// One face of a typeface. Lengths are fractions of the font size.
class Font {
public:
    struct Glyph {
        std::uint32_t index = 0;     // in this font
        std::uint32_t character = 0; // position in the shaped text
        float advance = 0;           // kerned against the next
        Vec2 offset;
    };
    /// Coverage from 0 to 255, rows from the bottom.
    struct Bitmap {
        Vec2i corner; // pixels from the pen
        Vec2i size;
        std::vector<std::uint8_t> coverage;
    };

    /// How much a bold stroke is thickened, and a bold glyph widened.
    static constexpr float BoldGain = 0.03f;

    /// The packaged font; none, after an error in the log, when it is missing or damaged. Cached.
    static FontRef Load(std::string_view path);
    /// Also stands in for a missing font and for the characters that another font lacks. Without its packaged
    /// copy it is taken from the system; none, after an error, when neither is there.
    static FontRef BuiltIn();

    /// Throws when the file is not a font, or not all of one.
    explicit Font(const std::filesystem::path& file);
    ~Font();

    float Ascent() const;
    /// Below the baseline, positive.
    float Descent() const;
    float LineHeight() const;
    bool Has(char32_t character) const;
    std::vector<Glyph> Shape(std::u32string_view text) const;
    /// `shift` moves it right by a part of a pixel.
    Bitmap Rasterize(std::uint32_t glyph, float pixelSize, float shift, bool bold) const;

private:
    struct Face;
    std::unique_ptr<Face> face;
};

} // namespace ostravel
