/*
 * Tests the settings, appearance and tour windows and the main menu as parts of a running game:
 * which of them pause it, how they shut one another out, and what survives closing them, a restart
 * or a trip to the menu. Input goes through taps at screen points where the button matters and
 * through direct calls where only the rule does. Whether the game stands still is judged by
 * comparing bag positions, so those tests need a heap that is still falling.
 */
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/host/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/UiRect.h"
#include "menus/SettingsSwitches.h"
#include "menus/audio/TemporaryMusicBed.h"
#include "menus/startup/RidazorMenuSession.h"
#include "presentation/PresentationTest.h"

namespace ostravel {
namespace {

class Windows : public PresentationTest {
protected:
    SettingsHost& Settings() { return Presentation().Settings(); }
    AppearanceHost& Appearance() { return Presentation().Appearance(); }
    TourHost& Tour() { return Presentation().Tour(); }
    bool InMenu() { return Presentation().Menu().InMainMenu(); }

    void TapGear() { Tap(Settings().SettingsScreenPoint()); }
    void TapSwitch(int index) { Tap(At(0.8f, TerminalWindow::SettingsRowY(index))); }
    // Goes through the settings window, whose button for the main menu sits at the tapped point.
    // The second at the end lets the menu settle before a test presses anything on it.
    void GoToMenu() {
        TapGear();
        Tap(At(0.7f, 0.295f));
        ASSERT_TRUE(InMenu());
        RunSeconds(1);
    }
    // Waits up to two seconds because the menu doesn't have to close in the frame of the tap.
    void LeaveMenu(Vec2 button) {
        Tap(button);
        ASSERT_TRUE(RunUntil([this] { return !InMenu(); }, 2));
    }
    // Used as the visible sign of the depth occlusion switch: 1 while it is on, 0 when it is off.
    int Renderer() { return Stage().PilotCamera().Settings().rendererIndex; }
    bool EffectsMuted() { return Presentation().Feel().Audio().FeelEffects()->IsMuted(); }
    bool MusicMuted() { return Presentation().Menu().BackgroundMusic()->Object().GetInTree<AudioSource>()->IsMuted(); }

    const Vec2 continueButton = At(0.5f, 0.147f);
};

TEST_F(Windows, GameRunsOnUnderTheSettingsButNotUnderTheOtherTwo) {
    LaunchGame();
    // Short enough for bags to be still on the move. In a heap at rest the positions would match
    // under the settings window as well and say nothing about a pause.
    RunSeconds(2);
    const struct {
        Vec2 button;
        std::function<bool()> open;
        bool pauses;
    } windows[] = {
        {Settings().SettingsScreenPoint(), [this] { return Settings().SettingsOpen(); }, false},
        {Appearance().AppearanceScreenPoint(), [this] { return Appearance().AppearanceOpen(); }, true},
        {Tour().TourHelpScreenPoint(), [this] { return Tour().TourOpen(); }, true},
    };
    for (const auto& window : windows) {
        Tap(window.button);
        ASSERT_TRUE(window.open());
        const auto before = BagPositions();
        RunSeconds(0.3);
        // Equal positions after 0.3 seconds mean that the game stood still, which must agree with
        // the table's last column.
        EXPECT_EQ(BagPositions() == before, window.pauses);
        PressBack();
        EXPECT_FALSE(window.open());
        EXPECT_EQ(Time::Scale(), 1);
    }
}

TEST_F(Windows, HeaderFollowsANotchAndEachButtonAnswersOverItsWholeSquare) {
    LaunchGame();
    Screen::Resize({720, 1500});
    // Leaves out 80 pixels at the top and 20 on the right, so the header has to move in both
    // directions.
    Screen::SetSafeArea({0, 0, 700, 1420});
    RunFrame();
    const Rect help = Tour().TourHelpScreenArea();
    EXPECT_LT(help.YMax(), 1420);
    const std::pair<const char*, Vec2> buttons[] = {
        {"Settings header", Settings().SettingsScreenPoint()},
        {"Appearance — background and weather", Appearance().AppearanceScreenPoint()},
        {"How to play — question mark", help.Center()},
    };
    for (const auto& [name, middle] : buttons)
        EXPECT_LT(Distance(Named(name).Get<UiRect>()->ScreenRect().Center(), middle), 0.01f) << name;
    EXPECT_NEAR(Settings().SettingsScreenPoint().x, 700 - 24 - help.width / 2, 0.01f); // 12 units from the edge

    // Tries the square's limits: one pixel left of its lower left corner misses, the corner itself
    // counts, and half a pixel inside the opposite corner still hits.
    Tap(help.Min() - Vec2(1, 0));
    EXPECT_FALSE(Tour().TourOpen());
    Tap(help.Min());
    EXPECT_TRUE(Tour().TourOpen());
    PressBack();
    Tap(help.Max() - Vec2(0.5f));
    EXPECT_TRUE(Tour().TourOpen());
}

TEST_F(Windows, NoneOpensOverAnother) {
    LaunchGame();
    Appearance().OpenAppearance();
    Tour().OpenTour();
    Presentation().Menu().EnterMainMenu();
    EXPECT_FALSE(Tour().TourOpen() || InMenu());

    // A new pile closes the open window and ends its pause, which also clears the way for the next
    // case. Two frames pass before another window is opened.
    Pilot().ResetPile();
    EXPECT_FALSE(Appearance().AppearanceOpen() || AdGamePause::Active());
    RunFrames(2);
    Tour().OpenTour();
    Appearance().OpenAppearance();
    Presentation().Menu().EnterMainMenu();
    EXPECT_FALSE(Appearance().AppearanceOpen() || InMenu());

    Pilot().ResetPile();
    RunFrames(2);
    TapGear();
    // The settings window doesn't pause the game, so it is tried separately: the appearance button
    // must not answer while it is open.
    Tap(Appearance().AppearanceScreenPoint());
    EXPECT_FALSE(Appearance().AppearanceOpen() || AdGamePause::Active());
}

TEST_F(Windows, OpeningOneDropsTheHeldBagAndThePressThatClosesItTakesNone) {
    StartSmall();
    ASSERT_TRUE(bot.Grab(Bag(Blue)));
    Appearance().OpenAppearance();
    EXPECT_FALSE(Pilot().HeldBag());
    // The finger is still down after the bag has been dropped, so it is lifted before the next
    // press.
    Release();

    const Vec2 onBag = ScreenPoint(Bag(Blue));
    // This point lies outside the window, so pressing it closes the window. The same press is then
    // dragged onto the bag and must not pick it up; a fresh grab at the end shows that the bag
    // could be taken.
    Press(At(0.5f, 0.005f));
    EXPECT_FALSE(Appearance().AppearanceOpen() || AdGamePause::Active());
    DragTo(onBag, 0.1);
    EXPECT_FALSE(Pilot().HeldBag());
    Release();
    RunUntilQuiet();
    EXPECT_TRUE(bot.Grab(Bag(Blue)));
}

// Ends the game in two ways. Disabling the pilot lifts the pause at once, while destroying the
// root is given a frame to take effect. The assert between them makes sure that there is a pause
// to lift.
TEST_F(Windows, PauseEndsWithTheGame) {
    LaunchGame();
    Appearance().OpenAppearance();
    Pilot().SetEnabled(false);
    EXPECT_FALSE(AdGamePause::Active());

    Tour().OpenTour();
    ASSERT_TRUE(AdGamePause::Active());
    Stage().Root().Destroy();
    RunFrame();
    EXPECT_FALSE(AdGamePause::Active());
}

TEST_F(Windows, SwitchesActAtOnceAndSurviveARestart) {
    LaunchGame();
    RunUntilQuiet();
    EXPECT_EQ(Renderer(), 1);
    EXPECT_FALSE(EffectsMuted() || MusicMuted());
    TapGear();
    // Each switch starts on, so one tap apiece turns the whole set off.
    for (int index = 0; index < SettingsSwitches::Count; ++index) TapSwitch(index);
    EXPECT_EQ(Renderer(), 0);
    EXPECT_TRUE(EffectsMuted() && MusicMuted());
    EXPECT_TRUE(Pilot().FillAudio().FillVoices()[0]->IsMuted());

    // Starts a new game without touching the switches, so the values must come from storage.
    LaunchGame();
    EXPECT_EQ(Renderer(), 0);
    EXPECT_TRUE(EffectsMuted() && MusicMuted());
    Presentation().Feel().Audio().DirectHaptic();
    EXPECT_THAT(GetPhone().pulses, testing::IsEmpty());
}

// Plays the same seed twice, once with a visit to the menu, and compares bag positions exactly.
// Game time must stand still in the menu: its four seconds would otherwise use up the two left to
// play, and the bags would stop short.
TEST_F(Windows, ContinueResumesExactlyWhereTheGameStood) {
    const auto play = [this](bool visitMenu) {
        LaunchGame(5);
        RunSeconds(3);
        const float leftAt = Time::Now();
        if (visitMenu) {
            GoToMenu();
            const auto standing = BagPositions();
            RunSeconds(3);
            EXPECT_EQ(BagPositions(), standing);
            LeaveMenu(continueButton);
        }
        while (Time::Now() < leftAt + 2.005f) RunFrame();
        return BagPositions();
    };
    const auto undisturbed = play(false);
    EXPECT_EQ(play(true), undisturbed);
    EXPECT_FALSE(Scenes::IsLoaded("RidazorStartup") || Tour().TourOpen());
    EXPECT_TRUE(Stage().PilotCamera().IsLive());
}

TEST_F(Windows, MenuBringsItsSwitchesBackAndCanAskForANewPile) {
    StartSmall();
    GoToMenu();
    // Changes the stored values while the menu is up, so the game has to read them again on its
    // return.
    SettingsSwitches::Store(SettingsSwitches::DepthOcclusion, false);
    SettingsSwitches::Store(SettingsSwitches::Sound, false);
    LeaveMenu(At(0.5f, 0.064f));
    EXPECT_EQ(Renderer(), 0);
    EXPECT_TRUE(EffectsMuted());
    RunFrames(3);
    // The small arrangement has given way to a full pile, which shows that this button asks for a
    // new one.
    EXPECT_EQ(Pilot().RemainingCount(), 48);
}

TEST_F(Windows, FirstTourWaitsForTheSettingsLetsTheHeapFallAndNeverComesBack) {
    PlayFromStartup();
    TapGear();
    RunSeconds(3);
    EXPECT_FALSE(Tour().TourOpen());
    PressBack();
    RunFrame();
    EXPECT_TRUE(Tour().TourOpen());
    // Runs with the tour still open. Unlike the tour opened from its button, the first one lets
    // the heap go on falling, or this wait would not end.
    RunUntilReady();

    // A second start waits longer than the three seconds of the first, and the tour stays away
    // because it has been seen.
    PlayFromStartup();
    RunSeconds(4);
    EXPECT_FALSE(Tour().TourOpen());
}

TEST_F(Windows, TourFromItsButtonPointsAtABagThatADoubleTapSends) {
    // The tour opens on step 0, so two presses of Next lead to step 2.
    const auto openOnDoubleTapStep = [this] {
        Tap(Tour().TourHelpScreenPoint());
        for (int step = 0; step < 2; ++step) Tap(Tour().TourNextScreenPoint());
    };
    LaunchGame();
    RunSeconds(1);
    openOnDoubleTapStep();
    // The heap is still falling one second after the launch, so the step shows a drawing; once it
    // is quiet, a real bag serves as the example.
    EXPECT_TRUE(Tour().TourUsesIllustration());
    Tap(Tour().TourCloseScreenPoint());

    RunUntilQuiet();
    RunSeconds(2);
    openOnDoubleTapStep();
    EXPECT_FALSE(Tour().TourUsesIllustration());
    PilotBag* example = Tour().TourExampleBag();
    ASSERT_TRUE(example);
    Tap(Tour().TourCloseScreenPoint());
    // The tap that closes the tour must not reach a bag beneath it.
    EXPECT_FALSE(Pilot().HeldBag());

    ASSERT_TRUE(bot.DoubleTap(*example));
    RunUntilQuiet();
    EXPECT_TRUE(example->Removed);
}

} // namespace

} // namespace ostravel
