#include "engine/ui/Font.h"

#include "engine/core/InvalidOperation.h"
#include "engine/core/Log.h"
#include "engine/storage/Resources.h"

#include <freetype/freetype.h>
#include <freetype/ftoutln.h>
#include <freetype/tttables.h>
#include <hb.h>

#include <array>
#include <cstdlib>

namespace ostravel {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view BuiltInPath = "BuiltIn/DejaVuSans";
constexpr std::string_view BuiltInFileName = "DejaVuSans.ttf";
/// Where the system keeps shared data when it does not say, as the desktop's conventions have it.
constexpr std::string_view DefaultDataFolders = "/usr/local/share:/usr/share";
constexpr float StepsPerPixel = 64; // FreeType counts in these

template <auto Release>
struct Releaser {
    void operator()(auto* resource) const { Release(resource); }
};
template <class T, auto Release>
using Owned = std::unique_ptr<T, Releaser<Release>>;

/// Every character keeps a glyph of its own, so that an effect can count them.
constexpr std::array<hb_feature_t, 2> NoLigatures{{
    {HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
    {HB_TAG('c', 'l', 'i', 'g'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
}};

Font::Bitmap CopyBitmap(const FT_GlyphSlotRec& slot) {
    const Vec2i size(slot.bitmap.width, slot.bitmap.rows);
    Font::Bitmap bitmap{{slot.bitmap_left, slot.bitmap_top - size.y}, size};
    for (int row = size.y - 1; row >= 0; --row) {
        const std::uint8_t* first = slot.bitmap.buffer + row * slot.bitmap.pitch;
        bitmap.coverage.insert(bitmap.coverage.end(), first, first + size.x);
    }
    return bitmap;
}

/// FreeType opens a file that was cut short, leaving out the tables that run past its end, and then finds no glyphs.
bool IsWhole(FT_Face outlines) {
    constexpr FT_ULong WholeFile = 0, TableCountAt = 4; // the count is a big-endian pair of bytes
    std::array<FT_Byte, 2> count{};
    FT_ULong size = count.size(), kept = 0;
    if (FT_Load_Sfnt_Table(outlines, WholeFile, TableCountAt, count.data(), &size) ||
        FT_Sfnt_Table_Info(outlines, 0, nullptr, &kept))
        return false;
    return kept == (FT_ULong{count[0]} << 8 | count[1]);
}

/// A whole file may still be damaged inside, and then draws its letters as nothing. Every face of the game's has
/// these, and each has a shape.
bool DrawsItsLetters(FT_Face outlines) {
    for (const char32_t letter : {U'o', U'0'}) {
        const FT_UInt glyph = FT_Get_Char_Index(outlines, letter);
        if (glyph == 0 || FT_Load_Glyph(outlines, glyph, FT_LOAD_NO_SCALE | FT_LOAD_NO_BITMAP) ||
            outlines->glyph->outline.n_points == 0)
            return false;
    }
    return true;
}

/// The font in the file, or none, with what is wrong, when the file is missing or damaged.
FontRef Open(const std::optional<fs::path>& file, std::string& fault) {
    if (!file) {
        fault = "missing";
        return nullptr;
    }
    try {
        return std::make_shared<Font>(*file);
    } catch (const InvalidOperation& error) {
        fault = fmt::format("damaged: {}", error.what());
        return nullptr;
    }
}

/// The face that the game packages as its built-in font, from the fonts of the system's data folders, for a game
/// whose own fonts folder has gone.
std::optional<fs::path> SystemCopyOfTheBuiltInFont() {
    const char* set = std::getenv("XDG_DATA_DIRS");
    const std::string folders(set && *set ? set : DefaultDataFolders);
    for (std::size_t start = 0; start <= folders.size();) {
        const std::size_t end = std::min(folders.find(':', start), folders.size());
        std::error_code unreachable;
        const fs::path folder(folders.substr(start, end - start));
        start = end + 1;
        if (!folder.is_absolute()) continue; // as the convention says: a relative one is to be ignored
        for (fs::recursive_directory_iterator
                 entry(folder / "fonts", fs::directory_options::skip_permission_denied, unreachable),
             last;
             entry != last; entry.increment(unreachable))
            if (entry->path().filename() == BuiltInFileName && entry->is_regular_file(unreachable))
                return entry->path();
    }
    return std::nullopt;
}

} // namespace

struct Font::Face {
    Owned<FT_LibraryRec_, FT_Done_FreeType> library;
    Owned<FT_FaceRec, FT_Done_Face> outlines;
    Owned<hb_font_t, hb_font_destroy> shaper;

    float ToEms(int fontUnits) const { return static_cast<float>(fontUnits) / outlines->units_per_EM; }
};

FontRef Font::Load(std::string_view path) {
    return Resources::Cached<Font>(path, [&] {
        std::string fault;
        FontRef font = Open(Resources::Locate(path, {".ttf"}), fault);
        if (!font) Log::Error("The font {} is {}; the built-in font stands in.", path, fault);
        return font;
    });
}

FontRef Font::BuiltIn() {
    return Resources::Cached<Font>(BuiltInPath, [] {
        std::string fault, systemFault = "missing";
        if (FontRef packaged = Open(Resources::Locate(BuiltInPath, {".ttf"}), fault)) return packaged;
        const std::optional<fs::path> systemFile = SystemCopyOfTheBuiltInFont();
        FontRef font = systemFile ? Open(systemFile, systemFault) : nullptr;
        if (font)
            Log::Error("The font {} is {}; the system's copy stands in, {}.", BuiltInPath, fault, systemFile->string());
        else
            Log::Error("The font {} is {}, and the system's copy is {}; no text can be drawn.", BuiltInPath, fault,
                       systemFault);
        return font;
    });
}

Font::Font(const std::filesystem::path& file) : face(std::make_unique<Face>()) {
    FT_Library library = nullptr;
    FT_Face outlines = nullptr;
    const bool failed = FT_Init_FreeType(&library) || FT_New_Face(library, file.c_str(), 0, &outlines);
    face->library.reset(library);
    face->outlines.reset(outlines);
    if (failed || !FT_IS_SCALABLE(outlines)) throw InvalidOperation(file.string() + " is not a readable font");
    if (!IsWhole(outlines)) throw InvalidOperation(file.string() + " is cut short");
    if (!DrawsItsLetters(outlines)) throw InvalidOperation(file.string() + " draws its letters as nothing");

    const Owned<hb_blob_t, hb_blob_destroy> bytes(hb_blob_create_from_file(file.c_str()));
    const Owned<hb_face_t, hb_face_destroy> tables(hb_face_create(bytes.get(), 0));
    face->shaper.reset(hb_font_create(tables.get()));
}

Font::~Font() = default;

float Font::Ascent() const {
    return face->ToEms(face->outlines->ascender);
}

float Font::Descent() const {
    return face->ToEms(-face->outlines->descender);
}

float Font::LineHeight() const {
    return face->ToEms(face->outlines->height);
}

bool Font::Has(char32_t character) const {
    return FT_Get_Char_Index(face->outlines.get(), character) != 0;
}

std::vector<Font::Glyph> Font::Shape(std::u32string_view text) const {
    const Owned<hb_buffer_t, hb_buffer_destroy> buffer(hb_buffer_create());
    hb_buffer_set_content_type(buffer.get(), HB_BUFFER_CONTENT_TYPE_UNICODE);
    for (unsigned i = 0; i < text.size(); ++i) hb_buffer_add(buffer.get(), text[i], i);
    hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    // Left to itself it would take the system's language, and with it Bulgarian or Serbian letter forms.
    hb_buffer_set_language(buffer.get(), hb_language_from_string("en", -1));
    hb_buffer_guess_segment_properties(buffer.get());
    hb_shape(face->shaper.get(), buffer.get(), NoLigatures.data(), NoLigatures.size());

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer.get(), &count);
    std::vector<Glyph> glyphs(count);
    for (unsigned i = 0; i < count; ++i) {
        const Vec2 offset(face->ToEms(places[i].x_offset), face->ToEms(places[i].y_offset));
        glyphs[i] = {infos[i].codepoint, infos[i].cluster, face->ToEms(places[i].x_advance), offset};
    }
    return glyphs;
}

Font::Bitmap Font::Rasterize(std::uint32_t glyph, float pixelSize, float shift, bool bold) const {
    FT_Face outlines = face->outlines.get();
    // Light hinting fits the heights to the pixels and leaves the widths, and so the layout, alone.
    if (FT_Set_Char_Size(outlines, 0, RoundToInt(pixelSize * StepsPerPixel), 0, 0) ||
        FT_Load_Glyph(outlines, glyph, FT_LOAD_NO_BITMAP | FT_LOAD_FORCE_AUTOHINT | FT_LOAD_TARGET_LIGHT))
        return {};
    FT_Outline& outline = outlines->glyph->outline;
    const int gain = RoundToInt(BoldGain * pixelSize * StepsPerPixel);
    if (bold) FT_Outline_EmboldenXY(&outline, gain, gain / 2);
    FT_Outline_Translate(&outline, RoundToInt(shift * StepsPerPixel), 0);
    return FT_Render_Glyph(outlines->glyph, FT_RENDER_MODE_LIGHT) ? Bitmap() : CopyBitmap(*outlines->glyph);
}

} // namespace ostravel
