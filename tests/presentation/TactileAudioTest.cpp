/*
 * Tests the sound and haptic side of handling a bag: first the clips themselves, then what
 * grabbing, pulling, landing, swallowing and resetting start or stop. Several tests call the feel
 * hooks directly, without moving a finger, and read two audio sources, one for friction and one
 * for single effects. Some stop the effects source first, so that an earlier sound can't pass for
 * the one expected.
 */
#include "FeelTest.h"
#include "engine/audio/Audio.h"
#include "engine/storage/Resources.h"
#include "presentation/feel/FeelClips.h"

namespace ostravel {
namespace {

using testing::ElementsAre;

class Tactile : public FeelTest {
protected:
    static int SoundsStartedBy(const std::function<void()>& action) {
        const int before = Audio::VoiceCount();
        action();
        return Audio::VoiceCount() - before;
    }

    // Repeats the same pull for twenty frames before reading, which gives the volume time to
    // settle.
    float FrictionAfterPulling(PilotBag& bag, float amount, float speed) {
        for (int frame = 0; frame < 20; ++frame) {
            Hooks().FeelPresentationTension(bag, Right, amount, speed);
            RunFrame();
        }
        return Friction().Volume();
    }

    AudioSource& Friction() { return *feel->Audio().FeelFriction(); }
    AudioSource& Effects() { return *feel->Audio().FeelEffects(); }
};

TEST_F(Tactile, EveryRecordingComesOnceARoundAndNeverTwiceRunning) {
    TactileAudioPalette palette;
    AudioClipRef last;
    std::set<std::string> orders;
    for (int round = 0; round < 100; ++round) {
        std::string order;
        for (int i = 0; i < 3; ++i) {
            const AudioClipRef clip = palette.NextLand();
            // The exchange stores the new clip and yields the one before it, so the comparison
            // also spans rounds: after A, B, C the next round may not open with C.
            ASSERT_NE(clip, std::exchange(last, clip));
            order += clip->Name().front();
        }
        ASSERT_THAT(order, testing::UnorderedElementsAre('A', 'B', 'C'));
        orders.insert(order);
    }
    // Three recordings have 3 x 2 x 1 = 6 orders, and a hundred rounds must have shown each of
    // them; a fixed rotation would fail here.
    EXPECT_EQ(orders.size(), 6);
}

TEST_F(Tactile, MissingRecordingIsNamed) {
    Resources::Hide("Prototype3D/Audio/Palette01/B-land");
    EXPECT_THAT([] { TactileAudioPalette(); },
                testing::ThrowsMessage<InvalidOperation>(testing::StrEq("Missing tactile recording: B-land")));
}

TEST_F(Tactile, SynthesisedClipsAreAudibleAndEndWithoutAClick) {
    const std::map<std::string, int> lengths{{"grab", 2640}, {"plastic", 15360}, {"fabric", 15360},
                                             {"pop", 4560},  {"land", 2640},     {"swallow", 7201}};
    const auto clips = CreateFeelClips();
    for (const auto& [name, length] : lengths) {
        SCOPED_TRACE(name);
        const std::span<const float> samples = clips.at(name)->Samples();
        EXPECT_EQ(samples.size(), length);
        // A jump from silence at either end is heard as a click, hence an exact zero first and at
        // most 0.003 last. The peak bounds keep a clip loud enough to hear yet short of full
        // scale.
        EXPECT_EQ(samples.front(), 0);
        EXPECT_NEAR(samples.back(), 0, 0.003f);
        EXPECT_THAT(std::ranges::max(samples), testing::AllOf(testing::Gt(0.2f), testing::Le(0.85f)));
    }
}

TEST_F(Tactile, FreeingABagPopsAndPulsesUnlessHapticsAreOff) {
    Start();
    for (const bool haptics : {true, false}) {
        feel.switches.HapticsEnabled = haptics;
        PilotBag& bag = *bot.Find(ExtractionState::Tap);
        Effects().Stop();
        ASSERT_TRUE(bot.Lift(bag));
        EXPECT_TRUE(Effects().IsPlaying());
        EXPECT_FALSE(Friction().IsPlaying());
        // The list holds one pulse in both rounds: the first lift adds it, and the second, with
        // haptics off, adds none.
        EXPECT_THAT(GetPhone().pulses, ElementsAre(3));
        bot.CarryTo(LanePoint(bag.Color));
        bot.LetGo();
        RunUntilQuiet();
    }
}

TEST_F(Tactile, FrictionIsHeardOnlyWhileTheFingerPulls) {
    Start();
    PilotBag& bag = BagOf(BagColorId::Blue);
    Effects().Stop();
    Hooks().FeelPresentationGrab(bag);
    EXPECT_FALSE(Effects().IsPlaying());
    EXPECT_EQ(Friction().Volume(), 0);
    // Under this rig a pull at speed zero is heard, while the FeelDrag rig falls silent at that
    // speed.
    EXPECT_NEAR(FrictionAfterPulling(bag, 0.5f, 0), 0.86f, 1e-4f);
    // No tension is reported during this time, so the friction has to die away by itself.
    RunSeconds(0.15);
    EXPECT_EQ(Friction().Volume(), 0);

    const AudioClipRef first = Friction().Clip();
    Hooks().FeelPresentationGrab(bag);
    EXPECT_NE(Friction().Clip(), first);
}

TEST_F(Tactile, FeelDragFrictionFollowsSpeedAndMaterial) {
    Start(FeelRig::FeelDrag);
    PilotBag& bag = BagOf(BagColorId::Green, true);
    EXPECT_EQ(SoundsStartedBy([&] { Hooks().FeelPresentationGrab(bag); }), 2);
    EXPECT_EQ(Friction().Clip()->Name(), "P9 fabric v1");
    EXPECT_NEAR(FrictionAfterPulling(bag, 1, 0.75f), 0.09f, 1e-4f);
    EXPECT_FLOAT_EQ(Friction().Pitch(), 0.94f);
    EXPECT_EQ(FrictionAfterPulling(bag, 1, 0), 0);

    // A third argument of -7 must leave the pitch at 1 under this rig.
    feel->Audio().PlayFeelSound("pop", 1, -7);
    EXPECT_FLOAT_EQ(Effects().Pitch(), 1);
    EXPECT_EQ(feel->Audio().BackgroundMusic(), nullptr);
}

TEST_F(Tactile, BagLandsAndIsSwallowedOnceAndOnlyOnItsOwnWorkingLane) {
    Start();
    PilotBag& bag = BagOf(BagColorId::Blue);
    const auto land = [&](PilotBag& landing, BagColorId lane) {
        return SoundsStartedBy([&] { Hooks().FeelPresentationLand(landing, Lane(lane)); });
    };
    const auto swallow = [&](float progress) {
        return SoundsStartedBy([&] { Hooks().FeelPresentationSwallow(bag, Lane(bag.Color), progress); });
    };
    EXPECT_EQ(land(BagOf(BagColorId::Yellow), BagColorId::Yellow), 0);
    EXPECT_EQ(land(bag, BagColorId::Green), 0);
    EXPECT_EQ(land(bag, bag.Color), 1);
    EXPECT_EQ(swallow(0.3f), 0);
    EXPECT_EQ(swallow(0.4f), 1);
    Hooks().FeelPresentationReset(true);
    EXPECT_EQ(land(bag, bag.Color), 0);
    EXPECT_EQ(swallow(0.5f), 0);
}

// The same reset is given twice and only the belt's travel state differs, so that state alone
// decides whether the pop is cut.
TEST_F(Tactile, ResetCutsNoSoundWhileABagTravels) {
    Start();
    feel->Audio().PlayFeelSound("pop", 1, 0);
    Pilot().Belts().BeginTravel(BagColorId::Blue);
    Hooks().FeelPresentationReset(false);
    EXPECT_TRUE(Effects().IsPlaying());
    Pilot().Belts().EndTravel(BagColorId::Blue);
    Hooks().FeelPresentationReset(false);
    EXPECT_FALSE(Effects().IsPlaying());
}

TEST_F(Tactile, GameBegunWithSoundOffIsMuted) {
    // Set before the launch, so the mute has to come from the switch's starting value and not from
    // a change during play.
    feel.switches.SoundEnabled = false;
    feel.LaunchIn(*this, FeelRig::Shipped);
    EXPECT_TRUE(Effects().IsMuted());
    EXPECT_TRUE(Friction().IsMuted());
    EXPECT_NE(feel->Audio().BackgroundMusic(), nullptr);
}

} // namespace

} // namespace ostravel
