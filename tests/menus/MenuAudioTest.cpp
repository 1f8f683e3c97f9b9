/*
 * Checks the menu's music and the weather sounds by stepping the app through time and then reading
 * voices, clips and the loudness of the mixed output. Music tests go through the real menu, while
 * weather tests run on an empty scene where the weather is the thing to be heard. Settings are
 * changed through the preferences, as the menu does, and persist across the restarts that some
 * tests make.
 */
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/storage/Resources.h"
#include "foundation/AdGamePause.h"
#include "foundation/preferences/RidazorAppearancePreferences.h"
#include "foundation/preferences/RidazorAudioPreferences.h"
#include "menus/MenuTest.h"
#include "menus/audio/RidazorWeatherAudio.h"
#include "menus/audio/TemporaryMusicBed.h"

namespace ostravel {
namespace {

using Chosen = RidazorAppearancePreferences;
using testing::ElementsAre;

using Music = MenuTest;

TEST_F(Music, FadesInOverTwoUnpausedSecondsAndFollowsTheSettings) {
    LaunchToMenu();
    const AudioSource& track = *Startup().Music()->Object().Get<AudioSource>();
    {
        // The menu has already run for one second. These three paused seconds must not count
        // towards the fade.
        const AdGamePause pause(false);
        RunSeconds(3);
    }
    // Full volume here is 0.09, so one second of the two-second fade gives 0.045.
    EXPECT_NEAR(track.Volume(), 0.045f, 0.002f);
    RunSeconds(1.2);
    RidazorAudioPreferences::SetMusicVolume(0.5f);
    // By now 2.2 unpaused seconds have passed and the fade is over, so 0.045 is half of 0.09
    // through the setting alone.
    EXPECT_FLOAT_EQ(track.Volume(), 0.045f);
    EXPECT_GT(Loudness(), 0.001f);

    Startup().SetPreference(SettingsSwitches::Music, false);
    // Initializing again must not bring back music that was switched off.
    Startup().Music()->Initialize(true);
    RunFrame();
    EXPECT_EQ(Loudness(), 0);
    // Switching off silences the track but leaves it running.
    EXPECT_TRUE(track.IsPlaying());

    LaunchToMenu();
    EXPECT_EQ(Loudness(), 0);
}

TEST_F(Music, MissingTrackLeavesTheMenuWorking) {
    Launch();
    // The track is hidden before the intro is skipped, and the error below shows that it is looked
    // up only afterwards.
    Resources::Hide("Prototype3D/Audio/TemporaryMusic01/");
    Startup().SkipIntro();
    RunSeconds(1);
    EXPECT_THAT(Logs().Take(LogLevel::Error), ElementsAre(testing::StartsWith("Temporary music missing: ")));
    TapText("Play");
    RunSeconds(0.5);
    // The game still takes over a music component, even though there was no track for it.
    EXPECT_TRUE(Scenes::FindComponent<StandInGame>()->music);
}

class Weather : public MenuTest {
protected:
    // One roll of thunder: when it began on the audio clock, how long its recording lasts and
    // which recording it was.
    struct Roll {
        double start, seconds;
        std::string name;
    };

    void SetUp() override {
        LaunchEmpty();
        RidazorWeatherAudio::Ensure();
    }

    static AudioSource& Voice(std::string_view name) { return *Scenes::FindObject(name)->Get<AudioSource>(); }

    /// The thunder that starts in the next minutes.
    std::vector<Roll> Listen(int minutes) {
        std::vector<Roll> rolls;
        std::array<bool, 3> wasPlaying{};
        // Frames last 0.1 s, so 600 make a minute and a start is known to within one frame.
        for (int frame = 0; frame < minutes * 600; ++frame) {
            RunFrameOf(0.1);
            for (int i = 0; i < 3; ++i) {
                const AudioSource& voice = Voice(fmt::format("Distant thunder {}", i + 1));
                // The exchange stores the present state and returns the former one, so a roll is
                // noted only in the frame where a voice goes from silent to playing.
                if (!std::exchange(wasPlaying[i], voice.IsPlaying()) && voice.IsPlaying())
                    rolls.push_back({Audio::Clock(), voice.Clip()->Seconds(), voice.Clip()->Name()});
            }
        }
        return rolls;
    }
};

TEST_F(Weather, EachStageOfRainIsHeardLouderThanTheLast) {
    EXPECT_EQ(Loudness(), 0);
    Chosen::SetRainEnabled(true);
    float last = 0;
    for (int stage = 1; stage <= 5; ++stage) {
        Chosen::SetRainStage(stage);
        // Outlasts the 1.5 s crossfade, so each stage is measured alone and not mixed with the one
        // before.
        RunSeconds(1.6);
        const float loudness = Loudness(3);
        EXPECT_GT(loudness, last) << "stage " << stage;
        last = loudness;
    }
    Chosen::SetRainSoundEnabled(false);
    // No frame runs in between: the switch has to silence the rain at once, without a fade.
    EXPECT_EQ(Loudness(), 0);
}

TEST_F(Weather, SecondCrossfadeStartsFromTheMixReached) {
    Chosen::SetRainVolume(1);
    Chosen::SetRainEnabled(true);
    RunSeconds(2);
    Chosen::SetRainStage(5);
    RunSeconds(0.75);
    Chosen::SetRainStage(1);
    RunSeconds(0.75);
    // A crossfade takes 1.5 s, so 0.75 s is half of it. The first leaves stages 2 and 5 at 0.5
    // each; the second halves both to 0.25 while stage 1 rises to 0.5. Starting from a finished
    // mix would give other numbers.
    EXPECT_NEAR(Voice("Rain 1").Volume(), 0.5f, 0.02f);
    EXPECT_NEAR(Voice("Rain 2").Volume(), 0.25f, 0.02f);
    EXPECT_NEAR(Voice("Rain 5").Volume(), 0.25f, 0.02f);
}

TEST_F(Weather, SwitchingThunderOnIsConfirmedOverDuckedRain) {
    Chosen::SetThunderEnabled(true);
    RunSeconds(1);
    EXPECT_EQ(Loudness(), 0) << "there is no thunder without rain";

    Chosen::SetRainEnabled(true);
    RunSeconds(1.8);
    EXPECT_THAT(Voice("Distant thunder 1").Clip()->Name(), testing::HasSubstr("thunder-on-confirmation"));
    // Rain plays at 0.35 and is held at 55% of that, 0.1925, while the confirming thunder rolls;
    // afterwards it returns to 0.35.
    EXPECT_NEAR(Voice("Rain 2").Volume(), 0.35f * 0.55f, 0.001f);
    RunSeconds(1.2);
    EXPECT_NEAR(Voice("Rain 2").Volume(), 0.35f, 0.001f);

    // With the sound of rain off, whatever is heard next can only be thunder.
    Chosen::SetRainSoundEnabled(false);
    Chosen::SetThunderEnabled(false);
    EXPECT_EQ(Loudness(), 0);
    Chosen::SetThunderEnabled(true);
    RunSeconds(0.2);
    EXPECT_GT(Loudness(1), 0.002f);

    SetUp();
    RunSeconds(0.2);
    EXPECT_EQ(Loudness(1), 0) << "a run that starts with thunder on confirms nothing";
}

// Each intensity has its own range of gaps between rolls. The range for intensity 1 counts from
// the end of the last roll, the others from its start. A roll that starts at 100 s and lasts 10 s,
// followed by one at 165 s, has a gap of 55 s at intensity 1.
TEST_F(Weather, ThunderKeepsTheRhythmOfItsIntensity) {
    struct Rhythm {
        int intensity;
        bool fromEnd;
        double least, greatest;
    };
    Chosen::SetRainSoundEnabled(false);
    Chosen::SetRainEnabled(true);
    Chosen::SetThunderEnabled(true);
    for (const Rhythm rhythm : {Rhythm{1, true, 45, 75}, Rhythm{2, false, 24, 36}, Rhythm{3, false, 12, 16}}) {
        SCOPED_TRACE(rhythm.intensity);
        Chosen::SetThunderIntensity(rhythm.intensity);
        // Restarts so that the schedule is made under the new intensity, with no confirming roll
        // among those counted.
        SetUp();
        const std::vector<Roll> rolls = Listen(8);
        // With too few rolls the loop below would compare little or nothing and still pass.
        ASSERT_GE(rolls.size(), 4U);
        for (std::size_t i = 1; i < rolls.size(); ++i) {
            const double gap = rolls[i].start - rolls[i - 1].start - (rhythm.fromEnd ? rolls[i - 1].seconds : 0);
            EXPECT_GE(gap, rhythm.least);
            // The extra 0.2 s allows for starts being noticed only at the next frame.
            EXPECT_LE(gap, rhythm.greatest + 0.2);
            EXPECT_NE(rolls[i].name, rolls[i - 1].name);
        }
    }
}

TEST_F(Weather, EveryIntensityOfThunderIsHeardOnlyWhenItRolls) {
    Chosen::SetRainSoundEnabled(false);
    Chosen::SetRainEnabled(true);
    Chosen::SetThunderEnabled(true);
    for (int intensity = 1; intensity <= 3; ++intensity) {
        SCOPED_TRACE(intensity);
        Chosen::SetThunderIntensity(intensity);
        SetUp(); // thunder already on: no confirmation, only the scheduled rolls
        RunSeconds(1);
        EXPECT_EQ(Loudness(0.1f), 0);
        // 900 frames are 90 s, longer than the 75 s that may pass at the rarest intensity.
        for (int frame = 0; frame < 900 && !Voice("Distant thunder 1").IsPlaying(); ++frame) RunFrameOf(0.1);
        ASSERT_TRUE(Voice("Distant thunder 1").IsPlaying());
        RunSeconds(0.2);
        EXPECT_GT(Loudness(), 0.002f);
    }
}

TEST_F(Weather, RollsOnDemandOverlapUnlessThunderIsRare) {
    for (const auto& [intensity, voices] : {std::pair{1, 1}, {3, 3}}) {
        Chosen::SetThunderIntensity(intensity);
        // Four requests meet three voices. At intensity 1 only the first voice may sound; at
        // intensity 3 all of them do.
        for (int roll = 0; roll < 4; ++roll) RidazorWeatherAudio::Current()->PlayThunder();
        RunSeconds(0.2);
        for (int i = 1; i <= 3; ++i)
            EXPECT_EQ(Voice(fmt::format("Distant thunder {}", i)).IsPlaying(), i <= voices) << intensity;
    }
}

TEST_F(Weather, StopsUnderAnAdvertAndStartsAfreshAfterIt) {
    Chosen::SetRainEnabled(true);
    RunSeconds(3);
    {
        // An ordinary pause leaves the rain audible; only a pause made with true, for an advert,
        // stops it.
        const AdGamePause menu(false);
        RunFrame();
        EXPECT_GT(Loudness(), 0);
        const AdGamePause advert(true);
        RunFrame();
        EXPECT_FALSE(Voice("Rain 2").IsPlaying());
    }
    RunSeconds(1);
    // The position is counted in samples, so less than one second's worth means that the rain
    // began again from its start and did not resume where it was.
    EXPECT_LT(Voice("Rain 2").Position(), Voice("Rain 2").Clip()->Frequency());
    EXPECT_GT(Loudness(), 0);
}

TEST_F(Weather, ThereIsOneAcrossScenes) {
    const Handle<RidazorWeatherAudio> first = RidazorWeatherAudio::Current();
    const Handle<RidazorWeatherAudio> second = SceneObject::Create("Second").Add<RidazorWeatherAudio>();
    RunFrame();
    // The newcomer has removed itself by the next frame, which empties the handle.
    EXPECT_FALSE(second);
    Scenes::Load("Empty");
    RunFrames(2);
    // The first one outlives the change of scene, and Ensure returns it without making another.
    EXPECT_EQ(&RidazorWeatherAudio::Ensure(), first.Get());
}

TEST_F(Weather, MissingRecordingKeepsAllRainOff) {
    // Stage 4's recording is missing while another stage is chosen, yet no rain plays: the set is
    // used whole or not at all.
    Resources::Hide("Atmospheres/Audio/rain-04");
    Chosen::SetRainEnabled(true);
    RunSeconds(2);
    EXPECT_EQ(Loudness(), 0);
    EXPECT_THAT(Logs().Take(LogLevel::Error), ElementsAre("Weather recording unavailable: rain-04-heavy"));
}

} // namespace

} // namespace ostravel
