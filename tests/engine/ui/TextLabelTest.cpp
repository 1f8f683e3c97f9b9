/*
 * Checks how a label breaks, measures, sizes and draws its text, and which font steps in when its
 * own fails. Many expected widths come from other labels rather than fixed numbers, so they do not
 * depend on the font's exact measures. Lines and sizes are read straight from the label; glyphs
 * are judged by its mesh, at six vertices a character, and by the pixels of the page which that
 * mesh points into.
 */
#include "engine/ui/TextLabel.h"

#include "engine/host/Screen.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
#include "engine/storage/FileSystem.h"
#include "engine/storage/Resources.h"
#include "support/CanvasTest.h"

namespace ostravel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Text : public CanvasTest {
protected:
    TextLabel& Label(std::string text, Vec2 room = {1000, 1000}, int size = 40) {
        return Sized<TextLabel>(room, std::move(text), size, Font::Load("Startup02/manrope-600"));
    }
    float WidthOf(std::string text) { return Label(std::move(text)).PreferredWidth(); }

    /// The coverage under all of a label's quads.
    static int Ink(TextLabel& label) {
        const UiMesh& mesh = label.CurrentMesh();
        const TextureRef page = label.MainTexture();
        const auto pixels = page->ReadPixels();
        int ink = 0;
        // Vertices i and i + 2 are opposite corners of a quad; their uv times the page size gives
        // the glyph's pixel box, whose alpha is added up.
        for (int i = 0; i < mesh.VertexCount(); i += 6) {
            const Vec2i min(mesh.vertices[i].uv * Vec2(page->Size())),
                max(mesh.vertices[i + 2].uv * Vec2(page->Size()));
            for (int y = min.y; y < max.y; ++y)
                for (int x = min.x; x < max.x; ++x) ink += pixels[y * page->Width() + x].a;
        }
        return ink;
    }
};

TEST_F(Text, LatinAndCyrillicPairsAreKerned) {
    // The half pixel keeps mere rounding from passing as kerning.
    EXPECT_LT(WidthOf("AV"), WidthOf("A") + WidthOf("V") - 0.5f);
    EXPECT_LT(WidthOf("ГА"), WidthOf("Г") + WidthOf("А") - 0.5f);
}

TEST_F(Text, LinesBreakAtFeedsSpacesAndHyphens) {
    const struct {
        std::string text, widest;
        std::vector<std::string> lines;
        // False also when every character is shown but a word had to be broken for it.
        bool fits = true;
    } cases[] = {
        {"one two three", "one two", {"one two", "three"}},
        {"новая   куча", "новая", {"новая", "куча"}},
        {"double-tap", "double-", {"double-", "tap"}},
        {"a\r\n\nb\n", "wide", {"a", "", "b", ""}},
        {"to 48\u00A0bags", "48 bags.", {"to", "48\u00A0bags"}},
        {"ooooo", "ooo", {"ooo", "oo"}, false},
        {"ab", "", {"a", "b"}, false},
        {"", "", {}},
    };
    // The room is exactly as wide as the text in widest. Spaces at a break vanish, a hyphen stays,
    // and a final feed opens an empty line. The words "to 48" would fit, yet the no-break space
    // holds 48 to the bags. With no width at all, each line still takes one character.
    for (const auto& [text, widest, lines, fits] : cases) {
        const TextLabel& label = Label(text, {WidthOf(widest), 1000});
        EXPECT_EQ(label.Lines(), lines) << text;
        EXPECT_EQ(label.Fits(), fits) << text;
    }
}

TEST_F(Text, LabelTellsWhenItsTextIsCutOrRunsOver) {
    // Three lines need more than 120, so one is dropped. Without cutting all three appear, but the
    // label fits only once its rectangle is as high as the text.
    TextLabel& label = Label("one\ntwo\nthree", {500, 120});
    EXPECT_THAT(label.Lines(), ElementsAre("one", "two"));
    EXPECT_FALSE(label.Fits());
    label.SetCutsLines(false);
    EXPECT_EQ(label.Lines().size(), 3U);
    EXPECT_FALSE(label.Fits());
    label.GetRect().SetExtraSize({500, label.PreferredHeight()});
    EXPECT_TRUE(label.Fits());

    TextLabel& narrow = Label("one two", {60, 10});
    narrow.SetWraps(false);
    EXPECT_THAT(narrow.Lines(), ElementsAre("one two"));
    EXPECT_FALSE(narrow.Fits());
}

TEST_F(Text, HeightCountsWrappedLinesAndTheirSpacing) {
    TextLabel& label = Label("one", {WidthOf("one two"), 10});
    const float line = label.PreferredHeight();
    label.SetLineSpacing(1.5f);
    // The text wraps into two lines: the first counts once and the second 1.5 times, 2.5 in all. A
    // single line ignores the spacing.
    EXPECT_NEAR(label.MeasureHeight("one two three"), 2.5f * line, 0.01f);
    EXPECT_EQ(label.PreferredHeight(), line);
}

TEST_F(Text, BestFitTakesTheLargestSizeThatBreaksNoWord) {
    TextLabel& label = Label("Repair", {WidthOf("Repair") / 2, 500});
    label.SetBestFit(14, 40);
    // Width grows with size, so half the width at 40 is just filled at 20. When even the smallest
    // size would break a word, that size is used.
    EXPECT_EQ(label.DrawnSize(), 20);
    label.SetText("Far too long a text to fit: incomprehensibilities");
    EXPECT_EQ(label.DrawnSize(), 14);
    label.SetText("a");
    EXPECT_EQ(label.DrawnSize(), 40);
}

TEST_F(Text, AlignmentPutsTheInkAtItsSideOfTheRectangle) {
    TextLabel& label = Label("HH", {600, 400});
    const std::pair<TextAlign, Vec2> cases[] = {{TextAlign::TopLeft, {-270, 175}},
                                                {TextAlign::Left, {-270, 0}},
                                                {TextAlign::Center, {0, 0}},
                                                {TextAlign::BottomRight, {270, -175}}};
    // HH is about 60 wide, so at the left side its centre is near -300 + 30 = -270; the tolerance
    // of 5 covers the font's own margins.
    for (const auto& [alignment, center] : cases) {
        label.SetAlignment(alignment);
        EXPECT_LT(Distance(label.CurrentMesh().Extent().Center(), center), 5);
    }
}

TEST_F(Text, EveryVisibleCharacterHasSixVerticesWhateverTheFontLacks) {
    ASSERT_FALSE(Font::Load("Startup02/manrope-600")->Has(U'☂'));
    // The space has no quad, f and i are not joined into one glyph, and the character missing from
    // the font still gets its quad.
    EXPECT_EQ(Label("fi й☂").CurrentMesh().VertexCount(), 4 * 6);
    EXPECT_GT(Ink(Label("☂")), 0);
    EXPECT_EQ(WidthOf("☂"), Sized<TextLabel>({100, 100}, "☂", 40).PreferredWidth());
    // The byte D0 only begins a two-byte UTF-8 character, so alone it is shown as the replacement
    // character.
    EXPECT_EQ(WidthOf("a\xD0"), WidthOf("a\uFFFD"));
}

TEST_F(Text, BoldIsHeavierAndWider) {
    TextLabel& label = Label("Ремонт");
    const int ink = Ink(label);
    label.SetBold(true);
    EXPECT_GT(Ink(label), ink * 1.1f);
    EXPECT_GT(label.PreferredWidth(), WidthOf("Ремонт"));
}

TEST_F(Text, GlyphsLiePixelForPixelOnASmallScreen) {
    TextLabel& label = Label("Багаж и bags", {200, 200});
    label.GetRect().SetOffset({0.7f, 0.3f});
    const auto lines = label.Lines();
    // Builds the mesh at full scale first, so that the resize has to replace it. The scale of 405
    // / 1080 = 0.375 must bring glyphs to whole pixels without moving the line breaks.
    label.CurrentMesh();
    Screen::Resize({405, 900});
    EXPECT_EQ(label.Lines(), lines);

    DrawList list;
    canvas->SubmitOverlay(list);
    const auto& vertices = list.at(0).mesh->Vertices();
    for (std::size_t i = 0; i < vertices.size(); i += 6) {
        const Vec2 min(vertices[i].position), max(vertices[i + 2].position);
        EXPECT_LT(Distance(min, glm::round(min)), 1e-3f);
        EXPECT_LT(Distance(max - min, (vertices[i + 2].uv - vertices[i].uv) * Vec2(list[0].mainTexture->Size())),
                  1e-3f);
    }
}

TEST_F(Text, LabelsKeepTheirGlyphsWhenThePageFillsUp) {
    TextLabel& early = Label("Багаж");
    const int ink = Ink(early);
    TextLabel& huge = Label("ABCDEFGHIJKLMNOPQRSTUVWXYZ", {9000, 9000}, 400);
    EXPECT_EQ(huge.CurrentMesh().VertexCount(), 26 * 6);
    // The large letters go to another page; the early label has to keep its own, or its uv would
    // point at other glyphs.
    EXPECT_NE(huge.MainTexture(), early.MainTexture());
    EXPECT_EQ(Ink(early), ink);
    EXPECT_EQ(Ink(Label("Багаж")), ink);
}

TEST_F(Text, AMissingOrDamagedFontIsNamedAndTheBuiltInOneWritesInItsPlace) {
    const std::string whole = FileSystem::Disk().Read(*Resources::Locate("Startup02/manrope-600", {".ttf"}));
    AddResource("Fonts/Half.ttf", std::string_view(whole).substr(0, whole.size() / 2));
    std::string hollow = whole; // whole, with the second half of it blank
    std::fill(hollow.begin() + static_cast<std::ptrdiff_t>(hollow.size() / 2), hollow.end(), '\0');
    AddResource("Fonts/Hollow.ttf", hollow);
    AddResource("Fonts/Nonsense.ttf", "not a font");
    TextLabel& builtIn = Sized<TextLabel>(Vec2(1000), "Play", 40, Font::BuiltIn());
    for (const std::string path : {"Fonts/Half", "Fonts/Hollow", "Fonts/Nonsense", "Fonts/Absent"}) {
        TextLabel& label = Sized<TextLabel>(Vec2(1000), "Play", 40, Font::Load(path));
        EXPECT_EQ(label.GetFont(), nullptr) << path;
        // Exactly one error is expected for each path, and it has to name that path.
        EXPECT_THAT(Logs().Take(LogLevel::Error),
                    ElementsAre(AllOf(HasSubstr("The font " + path + " is "),
                                      testing::EndsWith("; the built-in font stands in."))));
        EXPECT_EQ(label.CurrentMesh().VertexCount(), 4 * 6) << path;
        EXPECT_EQ(label.PreferredWidth(), builtIn.PreferredWidth()) << path;
        EXPECT_EQ(Ink(label), Ink(builtIn)) << path;
    }
}

TEST_F(Text, WithoutItsFontsFolderTheGameWritesInTheSystemsCopyOfTheBuiltInFont) {
    // With both the label's font and the built-in one hidden, two errors are expected in that
    // order. The test needs a system that has its own copy.
    Resources::Hide("Startup02/");
    Resources::Hide("BuiltIn/");
    TextLabel& label = Label("Play");
    ASSERT_EQ(label.CurrentMesh().VertexCount(), 4 * 6);
    EXPECT_GT(Ink(label), 0);
    EXPECT_THAT(Logs().Take(LogLevel::Error),
                ElementsAre(HasSubstr("Startup02/manrope-600 is missing"),
                            HasSubstr("BuiltIn/DejaVuSans is missing; the system's copy stands in")));
}

} // namespace

} // namespace ostravel
