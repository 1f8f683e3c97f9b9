/*
 * Checks the legal documents in two layers: first the functions that strip markdown and cut text
 * into pages, then the window that shows those pages in both languages. The window tests need a
 * running app, as the reader is built on a canvas in the empty scene.
 */
#include "engine/host/Screen.h"
#include "foundation/text/RidazorLocalization.h"
#include "menus/MenuTest.h"
#include "menus/legal/LegalDocumentWindow.h"
#include "menus/legal/LegalDocuments.h"

namespace ostravel {
namespace {

using testing::ElementsAre;

TEST(LegalText, MarkdownBecomesPlainText) {
    // The first line is dropped as the title when a line break follows it, so "T" goes but the
    // lone "**One** line" stays. A # counts as a heading only at the start of a line, and a link
    // without a caption or an address is left as written.
    const std::pair<std::string_view, std::string_view> cases[]{
        {"# Title\r\n\r\nFirst\r\n", "First"},
        {"**One** line", "One line"},
        {"T\nSee [the site](here) and [this] (too), [](x) [y]()", "See the site and [this] (too), [](x) [y]()"},
        {"T\n##  Part\nNo. #1\n#\n\n# Next", "Part\nNo. #1\nNext"},
        {"Title\n \n#", ""},
    };
    for (const auto& [markdown, plain] : cases) EXPECT_EQ(LegalDocuments::PlainText(markdown), plain);
}

TEST(LegalText, PagesBreakBetweenParagraphsAndThenBetweenWords) {
    const auto cut = [](const std::string& text) {
        return LegalDocuments::CutIntoPages(text, [](const std::string& page) { return page.size() <= 10; });
    };
    // The limit is 10 characters. "one two three" has 13 and is split between words, and its rest
    // joins the next paragraph because "three\n\nend" is exactly 10.
    EXPECT_THAT(cut("ab\n\n\n\ncd\n\none two three\n\nend"), ElementsAre("ab\n\ncd", "one two", "three\n\nend"));
    // A word of 11 characters cannot fit, so it gets a page to itself instead of being cut or
    // retried for ever.
    EXPECT_THAT(cut("a unbreakably b"), ElementsAre("a", "unbreakably", "b"));
    EXPECT_THAT(cut(""), ElementsAre(""));
}

class LegalReader : public MenuTest {
protected:
    void SetUp() override {
        LaunchEmpty();
        reader.emplace(GameCanvas(), false);
    }

    // Page cuts swallow the spaces and line breaks they fall on, so texts are compared without
    // them.
    static std::string Letters(std::string text) {
        std::erase_if(text, [](char c) { return c == ' ' || c == '\n'; });
        return text;
    }

    std::optional<LegalDocumentWindow> reader;
};

TEST_F(LegalReader, PagesHoldEveryWordOfTheCurrentRevision) {
    for (const char* language : {"ru", "en"}) {
        RidazorLocalization::SetPreference(language);
        for (const bool consent : {false, true}) {
            reader->Show(consent);
            EXPECT_GE(reader->PageCount(), 3);
            EXPECT_THAT(Showing("Document revision")->Get<TextLabel>()->Text(),
                        testing::EndsWith(std::string(LegalDocuments::Version)));
            std::string read;
            for (int page = 0; page < reader->PageCount(); ++page) {
                read += reader->DisplayedText();
                // A press on this side turns the page. The loop also presses once on the last
                // page, which must stay there for the "n / n" caption below to hold.
                reader->PointerDown(At(0.76f, 0.32f), Screen::Size());
            }
            EXPECT_EQ(Letters(read), Letters(LegalDocuments::PlainText(consent ? LegalDocuments::ConsentText()
                                                                               : LegalDocuments::PolicyText())));
            EXPECT_TRUE(Reading(fmt::format("{0} / {0}", reader->PageCount())));
        }
    }
}

TEST_F(LegalReader, ResizeKeepsThePageAndLanguageStartsAgain) {
    reader->Show(false);
    // Going back from the first page does nothing, so the next move lands on page 1, counted from
    // 0.
    reader->Move(-1);
    reader->Move(1);
    const int narrowCount = reader->PageCount();
    Screen::Resize({2400, 2400});
    // The new width takes effect on a tick, which cuts the text into fewer pages.
    reader->Tick();
    EXPECT_LT(reader->PageCount(), narrowCount);
    EXPECT_EQ(reader->CurrentPage(), 1);

    RidazorLocalization::SetPreference("ru");
    EXPECT_THAT(reader->DisplayedText(), testing::StartsWith("Коротко"));
}

} // namespace

} // namespace ostravel
