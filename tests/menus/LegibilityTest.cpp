/*
 * Opens each menu window in two languages and two screen sizes and measures the text that is
 * drawn. The tests bring a window into a state and then hand its root object's name to one shared
 * check, which looks for cut and colliding labels. Tear-down adds a second check by refusing any
 * logged warning.
 */
#include "engine/host/Screen.h"
#include "foundation/preferences/AdvertisingConsent.h"
#include "foundation/preferences/RidazorAppearancePreferences.h"
#include "foundation/text/RidazorLocalization.h"
#include "menus/MenuTest.h"
#include "menus/appearance/RidazorAppearanceWindow.h"
#include "menus/legal/LegalDocumentWindow.h"
#include "menus/settings/TerminalWindow.h"
#include "menus/tour/RidazorTourWindow.h"

namespace ostravel {
namespace {

// One run of every test below: the phone's language and the screen size in pixels.
struct Device {
    const char* language;
    int width, height;
};

class Legibility : public MenuTest, public testing::WithParamInterface<Device> {
protected:
    void SetUp() override {
        // The language is set before the launch, so the app starts in it; the screen is resized
        // only once the menu is up.
        GetPhone().language = GetParam().language;
        LaunchToMenu();
        Screen::Resize({GetParam().width, GetParam().height});
    }

    void TearDown() override {
        EXPECT_THAT(Logs().Take(LogLevel::Warning), testing::IsEmpty()); // a missing key is a warning
        MenuTest::TearDown();
    }

    /// No text below the object is cut, and none runs into another.
    static void ExpectLegible(std::string_view objectName) {
        std::vector<std::pair<Rect, std::string>> inked;
        for (TextLabel* label : Handle(Showing(objectName))->GetAllInTree<TextLabel>()) {
            // Hidden and empty labels draw nothing, so they can neither be cut nor collide.
            if (!label->IsLive() || label->Text().empty()) continue;
            EXPECT_TRUE(label->Fits()) << label->Text();
            // Takes the extent of the drawn letters, not the label's box, because boxes may
            // overlap in their empty margins without harm to the reader.
            const Rect ink = UiRect::PlacementOf(label->Object()).toScreen.Apply(label->CurrentMesh().Extent());
            // Comparing with the labels already seen checks each pair once.
            for (const auto& [other, text] : inked)
                EXPECT_FALSE(ink.Overlaps(other)) << label->Text() << " runs into " << text;
            inked.emplace_back(ink, label->Text());
        }
        // Without this, an object that shows no text at all would pass.
        EXPECT_THAT(inked, testing::Not(testing::IsEmpty()));
    }

    std::optional<TerminalWindow> settings;
    std::optional<LegalDocumentWindow> reader;
    std::optional<RidazorTourWindow> tour;
};

TEST_P(Legibility, OfTheSettingsPages) {
    using enum TerminalWindow::Page;
    ExpectLegible("Mint play group");
    Startup().OpenSettings();
    ExpectLegible("Night terminal window");
    Startup().CloseSettings();

    // A window of its own, beside the menu's, shows the pages with a continue action set. Nothing
    // is pressed here, so the action can be empty.
    settings.emplace(GameCanvas(), TerminalWindow::Host{.getValue = SettingsSwitches::IsOn, .onContinue = [] {}},
                     false);
    for (const auto page : {Settings, Statistics, Author, Privacy}) {
        settings->Show(page);
        ExpectLegible("Night terminal window");
    }
    // Privacy was the last page shown, so the refresh measures that page again with consent given.
    // Keep it last in the list above.
    AdvertisingConsent::Grant();
    settings->Refresh();
    ExpectLegible("Night terminal window");
}

TEST_P(Legibility, OfTheAppearancePages) {
    Startup().OpenAppearance();
    RidazorAppearanceWindow& window = Startup().AppearanceWindow();
    // New York is the theme whose picture credit can be pressed, so its text is measured too.
    window.SelectTheme(RidazorTheme::NewYork);
    ExpectLegible("Appearance card");
    for (int stage = 1; stage <= RidazorAppearancePreferences::RainStages; ++stage) {
        RidazorAppearancePreferences::SetRainStage(stage);
        RidazorAppearancePreferences::SetThunderIntensity(stage);
        window.SelectPage(RidazorAppearanceWindow::Page::Weather);
        ExpectLegible("Appearance card");
    }
}

TEST_P(Legibility, OfTheLegalDocuments) {
    reader.emplace(GameCanvas(), false);
    for (const bool consent : {false, true}) {
        reader->Show(consent);
        // The page turns in the loop's last clause, after the present page has been measured.
        for (int page = 0; page < reader->PageCount(); ++page, reader->Move(1)) ExpectLegible("Offline legal document");
    }
}

TEST_P(Legibility, OfTheTourCards) {
    tour.emplace(
        GameCanvas(), [] {}, [] {});
    const RidazorTourWindow::HeapState heaps[]{
        {}, {.isEmpty = true}, {.yellowRepaired = true}, {.yellowRemaining = true, .hasRealExample = true}};
    for (const auto& heap : heaps) {
        tour->Show(heap);
        // Next is also called once after the last card has been measured; Show then opens the tour
        // again for the following state.
        for (int step = 0; step <= RidazorTourWindow::LastStep; ++step, tour->Next()) ExpectLegible("Tour card");
    }
}

// 405 by 900 is 1080 by 2400 times 0.375, so the proportions agree and only the pixels get
// coarser. Language and width make up the test's name, and that pair must stay unique.
INSTANTIATE_TEST_SUITE_P(Screens, Legibility,
                         testing::Values(Device{"en", 1080, 2400}, Device{"ru", 1080, 2400}, Device{"en", 405, 900},
                                         Device{"ru", 405, 900}),
                         [](const auto& test) { return fmt::format("{}_{}", test.param.language, test.param.width); });

} // namespace

} // namespace ostravel
