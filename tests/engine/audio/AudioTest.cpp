#include "engine/audio/Audio.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "support/EngineTest.h"

namespace ostravel {
namespace {

class Sound : public EngineTest {
protected:
    static AudioClipRef Level(float level, int frames) {
        return AudioClip::Create("level", std::vector(frames, level), 1, Audio::Frequency);
    }

    static AudioClipRef Tone(float hertz) {
        std::vector<float> samples(Audio::Frequency);
        for (std::size_t i = 0; i < samples.size(); ++i)
            samples[i] = 0.5f * std::sin(2 * Pi * hertz * static_cast<float>(i) / Audio::Frequency);
        return AudioClip::Create("tone", std::move(samples), 1, Audio::Frequency);
    }

    /// The left channel.
    static std::vector<float> Listen(int frames) {
        std::vector<float> stereo(2 * frames), left;
        Audio::Mix(stereo);
        for (int i = 0; i < frames; ++i) left.push_back(stereo[2 * i]);
        return left;
    }

    AudioListener& listener = SceneObject::Create("ear").Add<AudioListener>();
    AudioSource& source = SceneObject::Create("source").Add<AudioSource>();
};

TEST_F(Sound, OneShotsOverlapMayExceedOneAndFollowTheirSource) {
    source.SetVolume(0.5f);
    source.PlayOneShot(Level(0.2f, 1000), 2);
    source.PlayOneShot(Level(0.2f, 1000));
    EXPECT_NEAR(Listen(10).back(), 0.3f, 1e-5f);
    source.SetMuted(true);
    EXPECT_NEAR(Listen(10).back(), 0, 1e-5f);
    source.Stop();
    EXPECT_EQ(Audio::VoiceCount(), 0);
}

TEST_F(Sound, PausesHoldItsPlaceWhileMutingAndStoppedGameTimeDoNot) {
    source.SetClip(Level(0.5f, 10 * Audio::Frequency));
    source.Play();
    source.SetMuted(true);
    Time::SetScale(0);
    RunSeconds(1);
    EXPECT_NEAR(source.Position(), Audio::Frequency, 2);
    source.Pause();
    RunSeconds(1);
    source.Unpause();
    AudioListener::SetPaused(true);
    RunSeconds(1);
    EXPECT_NEAR(source.Position(), Audio::Frequency, 2);
    EXPECT_NEAR(Audio::Clock(), 2, 1e-3);
}

TEST_F(Sound, AScheduledClipStartsOnItsSampleAndPitchShortensIt) {
    source.SetClip(Level(0.5f, 100));
    source.SetPitch(2);
    source.PlayScheduled(30.0 / Audio::Frequency);
    const auto heard = Listen(200);
    EXPECT_THAT((std::array{heard[29], heard[30], heard[79], heard[80]}), testing::ElementsAre(0, 0.5f, 0.5f, 0));
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(Sound, TheLowPassKeepsLowNotesAndTakesHighOnes) {
    source.SetLowPassCutoff(800);
    for (const auto& [hertz, peak] : {std::pair{100.0f, 0.5f}, {800.0f, 0.354f}, {8000.0f, 0.0f}}) {
        source.SetClip(Tone(hertz));
        source.Play();
        Listen(2000);
        EXPECT_NEAR(std::ranges::max(Listen(2000)), peak, 0.01f) << hertz;
    }
}

TEST_F(Sound, AStreamedLoopGoesRoundWithoutAGapAndNeedsAnEar) {
    const AudioClipRef rain = AudioClip::Load("Atmospheres/Audio/rain-05-downpour");
    source.SetClip(rain);
    source.SetLooping(true);
    source.SetPitch(static_cast<float>(Audio::Frequency) / static_cast<float>(rain->Frequency()));
    source.Play();
    const auto opening = Listen(500);
    source.SetPosition(rain->FrameCount() - 3000);
    Listen(3000);
    EXPECT_GT(std::ranges::max(opening), 0.01f);
    EXPECT_THAT(Listen(500), testing::Pointwise(testing::FloatNear(1e-3f), opening));
    listener.SetEnabled(false);
    EXPECT_THAT(Listen(500), testing::Each(0));
}

TEST_F(Sound, ADamagedRecordingIsALoggedErrorAndCountsAsMissing) {
    AddResource("broken.ogg", "OggS and then nonsense");
    EXPECT_EQ(AudioClip::Load("broken"), nullptr);
    EXPECT_EQ(Logs().Take(LogLevel::Error).size(), 1U);
}

} // namespace

} // namespace ostravel
