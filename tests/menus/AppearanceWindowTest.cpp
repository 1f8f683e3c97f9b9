/*
 * Drives the appearance window of the running menu by taps, drags, a language change and a smaller
 * safe area, then reads the outcome from the preferences, the captions on screen and the phone's
 * list of opened addresses. The fixture starts the app and opens the window before each test.
 * Slider and credit points are worked out from the card's present screen rectangle, so they must
 * be asked for again whenever the card may have moved or shrunk.
 */
#include "engine/host/Screen.h"
#include "engine/input/Input.h"
#include "foundation/preferences/RidazorAppearancePreferences.h"
#include "foundation/text/RidazorLocalization.h"
#include "menus/MenuTest.h"
#include "menus/appearance/RidazorAppearanceGlyph.h"
#include "menus/appearance/RidazorAppearanceWindow.h"

namespace ostravel {
namespace {

using Chosen = RidazorAppearancePreferences;

// Card units down to the rail of each slider.
constexpr float RainStage = 210, RainVolume = 336, ThunderIntensity = 455, ThunderVolume = 525;

class Appearance : public MenuTest {
protected:
    void SetUp() override {
        // Turns every address into its own key, which lets the credit test expect the plain word
        // pictureSource.
        SetOutsideAddresses();
        LaunchToMenu();
        TapObject("Appearance — background and weather");
    }

    static RidazorAppearanceWindow& Window() { return Startup().AppearanceWindow(); }

    // A rail starts 22 units from the left of a card 328 wide and runs for 284, so position 0.5
    // gives (22 + 142) / 328 = 0.5. Heights are counted down from the top while At counts up,
    // hence the 1 minus. The divisor 623 is the height of the weather page, so this works only
    // while that page is open.
    static Vec2 OnRail(float y, float position) {
        const Rect card = Window().ScreenCard();
        return Screen::Size() * card.At({(22 + 284 * position) / 328, 1 - y / 623});
    }
};

TEST_F(Appearance, EveryChoiceSurvivesARestart) {
    TapText("Iceland");
    TapText("Weather");
    TapText("Rain");
    TapText("Distant thunder");
    Tap(OnRail(RainStage, 0.7f));
    Tap(OnRail(RainVolume, 0.804f));
    Tap(OnRail(ThunderIntensity, 0.6f));
    Press(OnRail(ThunderVolume, 0.5f));
    // The finger ends far off the rail, yet the drag still owns the slider: the volume is pinned
    // at 100%, as the restart shows.
    MoveTo(At(0.99f, 0.9f));
    Release();
    TapText("Sound of rain");
    TapText("Done");
    EXPECT_FALSE(Window().Visible());

    // Running the set-up again restarts the app and reopens the window, so what follows was read
    // back from storage.
    SetUp();
    EXPECT_EQ(Chosen::Theme(), RidazorTheme::Iceland);
    EXPECT_TRUE(Showing("Selected check")->IsWithin(*Showing("Исландия selected rim")));
    EXPECT_TRUE(Chosen::RainEnabled() && Chosen::ThunderEnabled() && !Chosen::RainSoundEnabled());
    EXPECT_EQ(Chosen::RainVolume(), 0.8f);
    TapText("Weather");
    for (const char* caption : {"Heavy · 4/5", "80%", "Occasional", "100%"}) EXPECT_TRUE(Reading(caption)) << caption;
}

TEST_F(Appearance, GreyedAndHiddenControlsDoNothing) {
    int changes = 0;
    const Subscription watch = Chosen::Changed.Subscribe([&] { ++changes; });
    TapText("Weather");
    TapText("Sound of rain");
    TapText("Distant thunder");
    // Rain is still off, so none of these controls may raise a change.
    for (const float rail : {RainStage, RainVolume, ThunderIntensity, ThunderVolume}) Tap(OnRail(rail, 0.9f));
    EXPECT_EQ(changes, 0);

    TapText("Rain");
    Tap(OnRail(ThunderVolume, 0.9f));
    Tap(OnRail(RainStage - 30, 0.9f)); // its title
    // The one change is the tap on Rain. Thunder is off, so its volume stays grey, and a press 30
    // units above a rail misses it.
    EXPECT_EQ(changes, 1);
}

TEST_F(Appearance, CreditAnswersOnlyForNewYork) {
    // The theme page is 524 units high, not 623, so the credit has its own divisor.
    const Vec2 credit = Screen::Size() * Window().ScreenCard().At({0.5f, 1 - 436.0f / 524});
    Tap(credit);
    TapText("New York");
    Tap(credit);
    // A single entry also proves that the first tap, made before New York was chosen, opened
    // nothing.
    EXPECT_THAT(GetPhone().openedAddresses, testing::ElementsAre("pictureSource"));
}

TEST_F(Appearance, PressOutsideClosesItAndReachesNothingBehind) {
    TapText("Weather");
    TapObject("Statistics");
    EXPECT_FALSE(Window().Visible() || Startup().SettingsOpen());

    RunSeconds(0.3);
    TapObject("Appearance — background and weather");
    TapText("Rain");
    EXPECT_TRUE(Chosen::RainEnabled()) << "it reopens on its page, and takes presses again";
}

TEST_F(Appearance, DragIgnoresASecondFingerAndEndsWithTheLanguage) {
    TapText("Weather");
    TapText("Rain");
    Press(OnRail(RainStage, 0.99f));
    Input::ReportTouch(7, Input::Phase::Down, At(0.5f, 0.02f));
    RunFrame();
    EXPECT_TRUE(Window().HasPointerCapture());

    RidazorLocalization::SetPreference("ru");
    // The language change has ended the drag, so moving to the start of the rail must leave stage
    // 5 in place.
    MoveTo(OnRail(RainStage, 0));
    EXPECT_TRUE(Reading("Ливень · 5/5"));
}

TEST_F(Appearance, ShortScreenSqueezesTheCardWithItsFontsAndHits) {
    TapText("Weather");
    // A card unit is 3 pixels on this screen: 623 × 3 = 1869 high, and 328 × 3 = 984 wide.
    EXPECT_NEAR(Window().ScreenCard().height * 2400, 1869, 0.1f);
    const int fullSize = Reading("Appearance")->FontSize();

    Screen::SetSafeArea({0, 600, 1080, 1200});
    RunFrame();
    // The safe area is 1200 high and 72 of it stays free, leaving 1128. Only the height gives way,
    // so fonts shrink by 1128 / 1869, about 0.6, while the width keeps its 984.
    EXPECT_NEAR(Window().ScreenCard().height * 2400, 1200 - 72, 0.1f);
    EXPECT_NEAR(Window().ScreenCard().width * 1080, 984, 0.1f);
    EXPECT_NEAR(Reading("Appearance")->FontSize(), fullSize * 1128.0f / 1869, 0.5f);
    TapText("Rain");
    TapText("Distant thunder");
    EXPECT_TRUE(Chosen::ThunderEnabled());
}

TEST_F(Appearance, GlyphKeepsToTheSquareInTheMiddle) {
    SceneObject& object = GameCanvas().CreateChild("Glyph");
    object.Add<UiRect>().Pin({0.5f, 0.5f}, {90, 30});
    auto& glyph = object.Add<RidazorAppearanceGlyph>();
    for (const auto& [symbol, segments] : {std::pair{"bag", 10}, {"rain", 20}, {"thunder", 23}, {"other", 31}}) {
        glyph.Symbol = symbol;
        glyph.MarkDirty();
        const Rect extent = glyph.CurrentMesh().Extent();
        EXPECT_EQ(glyph.CurrentMesh().TriangleCount(), 2 * segments) << symbol;
        // The object is 90 by 30, so a glyph that stays within 15 of the centre has not been
        // stretched to the wide side.
        EXPECT_TRUE(extent.x > -15 && extent.XMax() < 15 && extent.width > 20) << symbol;
    }
}

} // namespace

} // namespace ostravel
