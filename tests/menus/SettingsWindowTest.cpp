/*
 * Checks the settings window from both of its hosts. In the menu, the tests use real touches and
 * restarts, and read preferences, opened addresses and visible pages. In the game, the window
 * stands on a canvas that gets no pointer, so the tests call its pointer methods themselves and
 * record what it asks of its host.
 */
#include "engine/host/Screen.h"
#include "engine/input/Input.h"
#include "engine/storage/FileSystem.h"
#include "foundation/preferences/AdvertisingConsent.h"
#include "foundation/preferences/RidazorAudioPreferences.h"
#include "foundation/text/RidazorLocalization.h"
#include "menus/MenuTest.h"
#include "menus/settings/TerminalWindow.h"

namespace ostravel {
namespace {

using Page = TerminalWindow::Page;
using testing::ElementsAre;

// Asks the window for the point, so the tests follow its layout. Slider 0 is the effects volume
// and slider 1 the music volume.
Vec2 Knob(int slider, float level) {
    return TerminalWindow::VolumeScreenPoint(slider, level, Screen::Size());
}

class MenuSettings : public MenuTest {
protected:
    void OpenSettings() {
        LaunchToMenu();
        TapObject("Settings");
    }
};

TEST_F(MenuSettings, EveryChoiceSurvivesARestart) {
    OpenSettings();
    // Objects keep their Russian names whatever the language, while captions are looked up in the
    // language shown.
    for (const char* toggle : {"Toggle Эффекты", "Toggle Музыка", "Toggle Вибрация", "Toggle Объёмные тени"})
        TapObject(toggle);
    Tap(Knob(0, 0.25f));
    Tap(Knob(1, 0.6f));
    TapText("RU");
    EXPECT_TRUE(Reading("Настройки"));

    // Starts the app anew, so the values below come from storage, the language included.
    OpenSettings();
    for (int i = 0; i < SettingsSwitches::Count; ++i) EXPECT_FALSE(SettingsSwitches::IsOn(i)) << i;
    EXPECT_NEAR(RidazorAudioPreferences::EffectsVolume(), 0.25f, 0.001f);
    EXPECT_TRUE(Reading("60%"));
    TapText("Готово");
    EXPECT_FALSE(Startup().SettingsOpen());
}

// The touch that begins on a slider owns it. A second finger on the music slider changes nothing,
// and moving the first one far to the left pins the effects at 0.
TEST_F(MenuSettings, SliderBelongsToOneFingerUntilFocusIsLost) {
    OpenSettings();
    Press(Knob(0, 0.5f));
    Input::ReportTouch(7, Input::Phase::Down, Knob(1, 0.1f));
    MoveTo(At(0.01f, 0.562f));
    EXPECT_EQ(RidazorAudioPreferences::EffectsVolume(), 0);
    EXPECT_EQ(RidazorAudioPreferences::MusicVolume(), 1);

    GetEngine().SetFocused(false);
    // Losing focus has ended the drag, so neither this move nor the release may change the volume
    // or close the window.
    MoveTo(Knob(0, 0.8f));
    Release();
    EXPECT_EQ(RidazorAudioPreferences::EffectsVolume(), 0);
    EXPECT_TRUE(Startup().SettingsOpen());
}

TEST_F(MenuSettings, BackLeadsToWhereThePlayerCameFrom) {
    OpenSettings();
    TapText("Statistics");
    TapText("Back");
    EXPECT_TRUE(Showing("Settings page"));
    // 0.08 of the width is still inside the window, 0.03 is outside it, and only a press outside
    // closes it.
    Tap(At(0.08f, 0.5f));
    EXPECT_TRUE(Startup().SettingsOpen());
    Tap(At(0.03f, 0.5f));
    EXPECT_FALSE(Startup().SettingsOpen());

    // These pages are opened straight from the menu, so Back closes the window instead of leading
    // to the settings page.
    for (const auto& [button, page] : {std::pair{"Statistics", "Statistics page"}, {"Tollsand", "Author page"}}) {
        TapObject(button);
        EXPECT_TRUE(Showing(page));
        TapText("Back");
        EXPECT_FALSE(Startup().SettingsOpen());
    }
}

TEST_F(MenuSettings, TotalsAreGroupedByLanguageAndShrinkToFit) {
    // Written before the launch, so the app finds the totals when it starts. The folder has to be
    // made first, as nothing has run yet to create it.
    FileSystem::Disk().CreateFolder(GetPhone().filesDirectory);
    FileSystem::Disk().Write(GetPhone().filesDirectory / "ridazor-statistics.json",
                             R"({"version":1,"heaps":1234567890123,"baggage":4800})");
    OpenSettings();
    TapText("Statistics");
    const TextLabel* heaps = Reading("1,234,567,890,123");
    ASSERT_TRUE(heaps);
    // Thirteen digits with their commas are too wide for the full size, so the font has to shrink
    // until they fit.
    EXPECT_LT(heaps->FontSize(), 166);
    EXPECT_TRUE(heaps->Fits());

    RidazorLocalization::SetPreference("ru");
    // Russian groups digits with a no-break space. The open page follows the change of language,
    // and a short total keeps its full size of 90.
    ASSERT_TRUE(Reading("4\u00A0800"));
    EXPECT_EQ(Reading("4\u00A0800")->FontSize(), 90);
}

TEST_F(MenuSettings, ConsentCanBeWithdrawnAndEscapeLeavesADocumentFirst) {
    OpenSettings();
    // Consent is given before the page opens, so the page is first drawn with it; withdrawing must
    // then redraw the page in place.
    AdvertisingConsent::Grant();
    TapText("Your data");
    EXPECT_TRUE(Reading("You have agreed to see adverts"));
    TapText("Withdraw consent");
    EXPECT_FALSE(AdvertisingConsent::IsGranted());
    EXPECT_FALSE(Reading("You have agreed to see adverts"));

    TapText("Privacy policy");
    // The first step back closes only the document, and the page beneath it remains.
    PressBack();
    EXPECT_FALSE(Showing("Offline legal document"));
    EXPECT_TRUE(Showing("Privacy page"));
}

TEST_F(MenuSettings, UnsetAddressLogsOneLineAndOpensNothing) {
    AddResource("Settings/OutsideAddresses.json", R"({"supportMail": ""})");
    OpenSettings();
    TapText("Your data");
    TapText("Write to the developer ↗");
    EXPECT_EQ(Logs().Count("is not set"), 1);
    EXPECT_THAT(GetPhone().openedAddresses, testing::IsEmpty());
}

TEST_F(MenuSettings, EachLinkOpensItsOwnAddress) {
    // Each address now equals its own key, so the list below names exactly which link was pressed.
    SetOutsideAddresses();
    LaunchToMenu();
    TapObject("Tollsand");
    for (const char* text : {"Tollsand", "Source ↗", "CC BY 4.0 ↗", "×"}) TapText(text);
    TapObject("Settings");
    // Captions that only lead to a page or close one open no address, so nine entries remain. The
    // mail address comes twice, from the page and from the consent document.
    for (const char* text : {"Your data", "Write to the developer ↗", "Privacy policy", "Read it on the website ↗",
                             "Ad network’s policy ↗", "Email provider’s terms ↗", "×", "Consent to data processing",
                             "Read it on the website ↗", "Support ↗"})
        TapText(text);

    const std::string mail = "mailto:supportMail?subject=Ostravel";
    EXPECT_THAT(GetPhone().openedAddresses,
                ElementsAre("makerSite", "introSoundSource", "introSoundLicence", mail, "policyPage",
                            "advertisingNetworkPolicy", "mailServiceTerms", "consentPage", mail));
}

// Hosts the window as the game does, with four switches held by the test and every request to the
// host noted in order.
class GameSettings : public MenuTest {
protected:
    void SetUp() override {
        LaunchEmpty();
        const auto note = [this](const char* call) {
            // Notes the call by name only if the window is already hidden; a window still visible
            // would leave "still open" in the list and fail the comparison.
            return [this, call] { calls.emplace_back(window->Visible() ? "still open" : call); };
        };
        const auto setValue = [this](int index, bool on) { switches.at(index) = on; };
        window.emplace(GameCanvas(),
                       TerminalWindow::Host{[this](int index) { return switches.at(index); }, setValue, note("close"),
                                            note("continue"), note("new heap"), note("menu")},
                       false);
    }

    bool PressAt(Vec2 point) { return window->PointerDown(point, Screen::Size()); }
    void PressText(std::string_view text) { PressAt(PointOn(Handle(Reading(text))->Object())); }

    std::optional<TerminalWindow> window;
    std::array<bool, 4> switches{true, true, true, true};
    std::vector<std::string> calls;
};

TEST_F(GameSettings, ActionsFindTheWindowClosed) {
    // A window that has not been shown must let the press through.
    EXPECT_FALSE(PressAt(At(0.5f, 0.37f)));
    for (const char* text : {"Continue", "New pile", "Main menu"}) {
        window->Show(Page::Settings);
        PressText(text);
    }
    window->Show(Page::Settings);
    EXPECT_TRUE(PressAt(At(0.5f, 0.9f)));
    // Each action closes the window first and then acts, which makes three pairs. The last close
    // comes from the press outside.
    EXPECT_THAT(calls, ElementsAre("close", "continue", "close", "new heap", "close", "menu", "close"));
}

TEST_F(GameSettings, WholeRowFlipsItsSwitchAndTheThumbSlides) {
    window->Show(Page::Settings);
    const UiRect& thumb = *Showing("Toggle Вибрация")->Find("Thumb")->Get<UiRect>();
    // Pressed far to the left on the row, away from the switch itself; only the third value,
    // haptics, may flip.
    PressAt(At(0.3f, TerminalWindow::SettingsRowY(SettingsSwitches::Haptics)));
    EXPECT_THAT(switches, ElementsAre(true, true, false, true));

    RunFrameOf(0.1);
    window->Tick();
    // The thumb slides from 0.55 to 0.06, a way of 0.49. After 0.1 s it is halfway, at 0.305.
    EXPECT_NEAR(thumb.AnchorMin().x, 0.06f + 0.49f / 2, 0.001f);
}

TEST_F(GameSettings, DragKeepsItsSliderAndOnlyOnItsPage) {
    window->Show(Page::Statistics);
    // The music slider's place on the settings page means nothing on this one.
    PressAt(Knob(1, 0.5f));
    EXPECT_FALSE(window->VolumeDragging());

    window->Show(Page::Settings);
    PressAt(Knob(0, 0.9f));
    // Released over the music slider, the drag still sets the effects volume, to 0.3. The later
    // move to 0.7 comes after the release and has no effect.
    EXPECT_TRUE(window->PointerUp(Knob(1, 0.3f), Screen::Size()));
    window->PointerMove(Knob(0, 0.7f), Screen::Size());
    EXPECT_NEAR(RidazorAudioPreferences::EffectsVolume(), 0.3f, 0.001f);
    EXPECT_EQ(RidazorAudioPreferences::MusicVolume(), 1);
}

TEST_F(GameSettings, OpenDocumentTakesEveryPress) {
    window->Show(Page::Privacy);
    PressText("Privacy policy");
    ASSERT_TRUE(window->DocumentVisible());
    PressAt(At(0.5f, 0.57f)); // over the other document's button
    // This link belongs to the consent document, so its absence shows that the press did not reach
    // the button below.
    EXPECT_FALSE(Reading("Support ↗"));

    PressAt(At(0.5f, 0.95f));
    EXPECT_FALSE(window->DocumentVisible());
    // Closing the document must not close the window, so the host has heard nothing.
    EXPECT_THAT(calls, testing::IsEmpty());
}

} // namespace

} // namespace ostravel
