/*
 * These tests drive the startup scene through the helpers of MenuTest: launch, move time on in
 * frames of a chosen length, tap, then compare phase, logs and scene contents. The Intro tests
 * follow the opening video to its end, a skip, a damaged file, a stall and an end reported early.
 * The MainMenuScene tests cover the handover to the game, the windows and the layout. MenuOverGame
 * starts a game through Play first and then opens the menu above it. Game time moves only when a
 * test runs frames, so the order and length of those runs decide each result.
 */
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/host/Screen.h"
#include "engine/render/Camera.h"
#include "engine/storage/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GroupOpacity.h"
#include "engine/ui/RawImage.h"
#include "engine/video/VideoPlayer.h"
#include "foundation/AdGamePause.h"
#include "menus/MenuTest.h"
#include "menus/audio/TemporaryMusicBed.h"
#include "menus/startup/MenuBuilders.h"
#include "menus/startup/RidazorMenuSession.h"
#include "menus/startup/StudioIntro.h"

#include <thread>

namespace ostravel {
namespace {

using enum RidazorStartup::StartupPhase;
using testing::ElementsAre;
using testing::HasSubstr;

class Intro : public MenuTest {
protected:
    // Dereferences the handle at once, so it may be called only while a player exists. A test that
    // expects the player to be gone asks FindComponent itself.
    static VideoPlayer& Video() { return *Handle(Scenes::FindComponent<VideoPlayer>()); }

    /// The video opens on another thread, so no game time passes meanwhile.
    void WaitWhilePreparing() {
        while (Startup().Phase() == PreparingIntro) {
            std::this_thread::yield();
            RunFrameOf(0);
        }
    }
};

TEST_F(Intro, PlaysWithSoundToItsEndAndOpensTheMenu) {
    Launch();
    WaitWhilePreparing();
    ASSERT_EQ(Startup().Phase(), RidazorStartup::StartupPhase::Intro);
    EXPECT_GT(Loudness(2), 0.005f);

    // Goes just past the end of the video. The loop below then runs frames of no length until the
    // log says that the tail fade has started, and from there steps of 0.05 s, so that the fade
    // can finish.
    RunSeconds(Video().Length() + 0.1);
    while (Startup().Phase() != Menu) RunFrameOf(Logs().Count("tail fade started") ? 0.05 : 0);
    EXPECT_EQ(Logs().Count("Startup02: intro completed"), 1);
    EXPECT_FALSE(Startup().HasVideoResources());
}

TEST_F(Intro, TapSkipsItWithoutAlsoPressingPlay) {
    Launch();
    const Vec2 play = At(0.5f, 0.147f);
    Tap(play);
    EXPECT_EQ(Startup().Phase(), Menu);
    EXPECT_FALSE(Scenes::FindComponent<VideoPlayer>());

    // The finger lands where Play is, and for a moment the new menu must not react to it. The same
    // tap counts 0.3 s later.
    Tap(play);
    EXPECT_EQ(Startup().Phase(), Menu);
    RunSeconds(0.3);
    Tap(play);
    EXPECT_EQ(Startup().Phase(), StartingGame);
}

TEST_F(Intro, DamagedVideoOpensTheMenuAtOnce) {
    AddResource("Streaming/Branding/tollsand-intro-v2.mp4", "not a film");
    Launch();
    WaitWhilePreparing();
    EXPECT_EQ(Startup().Phase(), Menu);
    EXPECT_THAT(Logs().Take(LogLevel::Warning), ElementsAre(HasSubstr("Startup02: intro unavailable; opening menu. ")));
}

TEST_F(Intro, WatchdogGivesAStalledVideoThirteenUnpausedSeconds) {
    Launch();
    WaitWhilePreparing();
    GetEngine().SetPaused(true);
    EXPECT_FALSE(Video().IsPlaying());
    // Longer than the whole allowance of thirteen seconds, so a watchdog that counted paused time
    // would open the menu here.
    RunSeconds(20);
    GetEngine().SetPaused(false);
    EXPECT_TRUE(Video().IsPlaying());

    Video().Pause();
    // One frame of 60 s must use up hardly any of the allowance, since 12.9 s more still leave the
    // intro running. The last 0.2 s bring the count to 13.1 and over the limit.
    RunFrameOf(60);
    RunSeconds(12.9);
    EXPECT_NE(Startup().Phase(), Menu);
    RunSeconds(0.2);
    EXPECT_EQ(Startup().Phase(), Menu);
}

TEST_F(Intro, EndReportedEarlyFadesThePictureOut) {
    // The first pair decides when it has a total: 96 of 100 is early although the second pair says
    // 4 of 4, and 97 of 100 is not although it says 0 of 4. A position of -1 is not early either.
    // With a total of 0 the second pair decides, and the line falls between 3.8 and 3.9 of 4.
    EXPECT_TRUE(StudioIntro::EndedEarly(96, 100, 4, 4));
    EXPECT_FALSE(StudioIntro::EndedEarly(97, 100, 0, 4));
    EXPECT_FALSE(StudioIntro::EndedEarly(-1, 100, 0, 4));
    EXPECT_TRUE(StudioIntro::EndedEarly(0, 0, 3.8, 4));
    EXPECT_FALSE(StudioIntro::EndedEarly(0, 0, 3.9, 4));

    Launch();
    WaitWhilePreparing();
    Video().Ended.Raise();
    // The long frame must not swallow the fade. After 0.09 s more the picture is still half
    // visible, and the 0.1 s after that finish it.
    RunFrameOf(1);
    RunFrameOf(0.09);
    EXPECT_NEAR(Showing("Studio intro video")->Get<RawImage>()->GetColor().a, 0.5f, 0.01f);
    RunFrameOf(0.1);
    EXPECT_EQ(Startup().Phase(), Menu);
}

using MainMenuScene = MenuTest;

TEST_F(MainMenuScene, PlayHandsTheUnbrokenMusicAndTheDepthSwitchToTheGame) {
    LaunchToMenu();
    Startup().SetPreference(SettingsSwitches::DepthOcclusion, false);
    const Handle<TemporaryMusicBed> music = Startup().Music();
    const AudioSource& track = *music->Object().Get<AudioSource>();
    const int position = track.Position();

    TapText("Play");
    // A second request while the first is under way; toursQueued staying at 1 shows that it starts
    // nothing more.
    Startup().Play();
    RunSeconds(0.25);
    EXPECT_EQ(Scenes::ActiveName(), RidazorStartup::SceneName);
    // Stored after Play was pressed, and opposite to the choice made in the menu. The game must
    // still receive false, so the choice has to travel with the handover.
    SettingsSwitches::Store(SettingsSwitches::DepthOcclusion, true);
    RunSeconds(0.25);

    const StandInGame* game = Scenes::FindComponent<StandInGame>();
    ASSERT_TRUE(game && music);
    EXPECT_EQ(game->music, music.Get());
    EXPECT_TRUE(music->Object().IsWithin(game->Object()));
    // Samples divided by the frequency give seconds: the two runs of 0.25 s plus a little for the
    // tap. A restarted or halted track would fall outside the tolerance.
    EXPECT_NEAR(static_cast<float>(track.Position() - position) / track.Clip()->Frequency(), 0.53f, 0.02f);
    EXPECT_FALSE(game->depth);
    EXPECT_EQ(toursQueued, 1);

    // The game has already taken both, so there is no music to take a second time and the choice
    // of false no longer applies.
    EXPECT_FALSE(RidazorStartup::TakeMusic(game->Object()));
    EXPECT_TRUE(RidazorStartup::TakeDepthPreference());
}

TEST_F(MainMenuScene, StaysUsableWhenTheGameIsMissing) {
    gameIsPackaged = false;
    LaunchToMenu();
    TapText("Play");
    EXPECT_THAT(Logs().Take(LogLevel::Error), ElementsAre("Startup02: gameplay scene missing from build settings."));
    TapObject("Settings");
    EXPECT_TRUE(Startup().SettingsOpen());
}

TEST_F(MainMenuScene, WindowsBlockPlayAndEscapeClosesThem) {
    LaunchToMenu();
    TapObject("Settings");
    TapObject("Appearance — background and weather");
    // With a window open, Play must neither start the game nor close the window, and the tap
    // before it must not have opened a second window over the first.
    Startup().Play();
    EXPECT_TRUE(Startup().SettingsOpen());
    EXPECT_FALSE(Startup().AppearanceOpen());
    PressBack();
    EXPECT_FALSE(Startup().SettingsOpen());

    TapObject("Appearance — background and weather");
    Startup().Play();
    EXPECT_TRUE(Startup().AppearanceOpen());
    PressBack();
    // Play is still ignored straight after a window closes, and is accepted once 0.2 s have
    // passed.
    Startup().Play();
    EXPECT_FALSE(Startup().AppearanceOpen());
    EXPECT_EQ(Startup().Phase(), Menu);

    RunSeconds(0.2);
    Startup().Play();
    EXPECT_EQ(Startup().Phase(), StartingGame);
}

TEST_F(MainMenuScene, BottomRowAnswersWhileTheGearStillWaits) {
    Launch();
    Startup().SkipIntro();
    TapObject("Settings");
    EXPECT_FALSE(Startup().SettingsOpen()) << "the gear waits as the menu comes up";
    for (const auto& [button, page] : {std::pair{"Statistics", "Statistics page"}, {"Tollsand", "Author page"}}) {
        TapObject(button);
        EXPECT_TRUE(Showing(page)) << button;
        TapText("Back");
    }
    EXPECT_FALSE(Startup().SettingsOpen());
}

TEST_F(MainMenuScene, ControlsFollowTheSafeAreaUnlessItIsEmpty) {
    LaunchToMenu();
    Screen::SetSafeArea({0, 100, 1080, 2200});
    RunFrame();
    // The area starts at 100 and is 2200 high, so its top is at 2300 and the upper corner of the
    // button lies 24 below that.
    EXPECT_NEAR(PointOn(*Showing("Settings"), {1, 1}).y, 2300 - 24, 0.1f);
    EXPECT_NEAR(PointOn(*Showing("Safe controls"), {0, 0}).y, 100, 0.1f);

    // Starts at x 2000, beyond a screen 1080 wide, so nothing of it is on the screen and the
    // controls take the full canvas.
    Screen::SetSafeArea({2000, 0, 50, 50});
    RunFrame();
    EXPECT_EQ(Showing("Safe controls")->Get<UiRect>()->Anchors(), (Rect{0, 0, 1, 1}));
}

TEST_F(MainMenuScene, PlayButtonSinksUnderTheFinger) {
    LaunchToMenu();
    const SceneObject& group = *Showing("Mint play group");
    Press(PointOn(group));
    RunSeconds(0.5);
    EXPECT_NEAR(group.LocalScale().x, 0.97f, 0.001f);

    // The finger slides off without lifting. That alone must end the sinking and let the idle
    // breathing, which peaks at 1.04, take over.
    MoveTo(At(0.5f, 0.5f));
    RunSeconds(0.4); // to the top of the breath
    EXPECT_NEAR(group.LocalScale().x, 1.04f, 0.002f);
}

TEST_F(MainMenuScene, CapsuleButtonFillsItsRectangleAndLightensUpward) {
    LaunchEmpty();
    const Button& button = MenuBuilders::AddButton(GameCanvas(), "Go", {0, 0}, {0.5f, 0.05f}, [] {},
                                                   {.fill = Color::Black, .capsule = true});
    const UiMesh& mesh = button.Object().Get<Graphic>()->CurrentMesh();
    EXPECT_EQ(mesh.TriangleCount(), 84);
    EXPECT_NEAR(mesh.Extent().width, 540, 0.01f);
    // The size is given as shares of the canvas: 0.5 of 1080 is 540, and 0.05 of 2400 is 120.
    EXPECT_NEAR(mesh.Extent().height, 120, 0.01f);
    EXPECT_EQ(std::ranges::max(mesh.vertices, {}, [](const UiVertex& v) { return v.position.y; }).color.r, 61);
}

class MenuOverGame : public MenuTest {
protected:
    void SetUp() override {
        LaunchToMenu();
        TapText("Play");
        RunSeconds(0.5);
        game = Scenes::FindComponent<StandInGame>();
        // The session is added to the game's own object, and each test opens it by itself.
        session = game->Object().Add<RidazorMenuSession>();
    }

    AudioSource& AddVoice() {
        auto& voice = game->Object().CreateChild("Voice").Add<AudioSource>();
        // One second of sound at 44100 samples a second, looped so that the voice does not simply
        // run out while a test waits.
        voice.SetClip(AudioClip::Create("Hum", std::vector(44100, 0.1f), 1, 44100));
        voice.SetLooping(true);
        return voice;
    }

    Handle<StandInGame> game;
    Handle<RidazorMenuSession> session;
};

TEST_F(MenuOverGame, ContinueBringsTheGameBackAsItWas) {
    // Disabled before the menu opens, so it has to stay disabled afterwards: resuming restores the
    // earlier state and does not enable everything.
    auto& hidden = game->Object().CreateChild("Hidden").Add<Canvas>();
    hidden.SetEnabled(false);
    AudioSource &sounding = AddVoice(), &silent = AddVoice(), &doomed = AddVoice();
    sounding.Play();
    doomed.Play();

    session->Open(*game);
    session->Resume(false); // too early
    RunSeconds(1);
    EXPECT_EQ(Startup().Phase(), Menu);
    EXPECT_EQ(Startup().Music(), game->music);
    EXPECT_TRUE(game->music->Object().Get<AudioSource>()->IsPlaying());
    EXPECT_FALSE(sounding.IsPlaying());
    EXPECT_FALSE(game->Object().Get<Camera>()->IsEnabled());
    EXPECT_EQ(Time::Scale(), 0);
    // Was sounding when the menu opened and is gone when the game resumes, so resuming has to cope
    // with a voice that no longer exists.
    doomed.Object().Destroy();

    TapText("Continue");
    RunSeconds(0.2);
    EXPECT_TRUE(session->Opened());
    RunSeconds(0.2);
    EXPECT_FALSE(Scenes::IsLoaded(RidazorStartup::SceneName));
    EXPECT_THAT(game->calls, ElementsAre("preferences"));
    EXPECT_TRUE(game->Object().Get<Camera>()->IsLive() && game->Object().Get<Canvas>()->IsLive() &&
                game->Object().Get<AudioListener>()->IsLive());
    EXPECT_FALSE(hidden.IsEnabled());
    EXPECT_TRUE(sounding.IsPlaying());
    EXPECT_FALSE(silent.IsPlaying());
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(MenuOverGame, NewPileComesAfterThePauseOnEveryVisit) {
    for (int visit = 0; visit < 2; ++visit) {
        session->Open(*game);
        RunSeconds(0.5);
        TapText("New pile");
    }
    // Each visit passes the preferences on before it asks for the new pile. The one queued tour
    // comes from Play in SetUp, and the visits add none.
    EXPECT_THAT(game->calls, ElementsAre("preferences", "new pile", "preferences", "new pile"));
    EXPECT_EQ(toursQueued, 1);
}

TEST_F(MenuOverGame, ForgottenOrDestroyedSessionEndsItsPause) {
    session->Open(*game);
    RunFrames(2);
    session->ForgetForLocalDataDeletion();
    EXPECT_FALSE(AdGamePause::Active() || RidazorMenuSession::Current());

    Scenes::Unload(RidazorStartup::SceneName);
    session->Open(*game);
    // The second way out, with no call to forget the session first. The frame that follows gives
    // the destruction time to take effect.
    session->Destroy();
    RunFrame();
    EXPECT_FALSE(AdGamePause::Active() || RidazorMenuSession::Current());
}

} // namespace

} // namespace ostravel
