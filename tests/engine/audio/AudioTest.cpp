/*
 * Tests sound without needing a device, by drawing samples from the mixer and comparing them with
 * values worked out by hand. The fixture supplies one listener and one source, and clips whose
 * samples are known exactly. The last tests cover what is reported when no device opens or a
 * recording cannot be decoded.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "support/EngineTest.h"

#include <unistd.h>

#include <cstdio>

namespace ostravel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Takes what anything in the process writes to standard error, past the log, while it exists.
class StandardErrorCatcher {
public:
    StandardErrorCatcher() : saved(dup(STDERR_FILENO)), caught(std::tmpfile()) {
        // Text buffered earlier must go to the old destination, not into the catch.
        std::fflush(stderr);
        dup2(fileno(caught), STDERR_FILENO);
    }
    StandardErrorCatcher(const StandardErrorCatcher&) = delete;
    StandardErrorCatcher& operator=(const StandardErrorCatcher&) = delete;
    ~StandardErrorCatcher() {
        // Repeating this after Release does no harm, as the saved descriptor stays open until the
        // end. Standard error must be back before the file is closed.
        GiveBack();
        std::fclose(caught);
        close(saved);
    }

    /// Gives standard error back, and returns what came.
    std::string Release() {
        GiveBack();
        // The duplicated descriptor shares its offset with the file, so the position here is the
        // number of bytes written through standard error.
        std::string text(static_cast<std::size_t>(std::ftell(caught)), '\0');
        std::rewind(caught);
        text.resize(std::fread(text.data(), 1, text.size(), caught));
        return text;
    }

private:
    void GiveBack() const {
        // Flushed while standard error still leads to the file, or the buffered rest would escape
        // the catch.
        std::fflush(stderr);
        dup2(saved, STDERR_FILENO);
    }

    int saved;
    std::FILE* caught;
};

class Sound : public EngineTest {
protected:
    static AudioClipRef Level(float level, int frames) {
        // Mono at the mixer's own rate, so at pitch 1 each heard sample is the level times the
        // gain.
        return AudioClip::Create("level", std::vector(frames, level), 1, Audio::Frequency);
    }

    static AudioClipRef Tone(float hertz) {
        // One second of a sine that peaks at 0.5.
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
    // 0.5 * (0.2 * 2 + 0.2) = 0.3: the one-shots add up, and the source's volume scales both.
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
    // One second was played although muted and at time scale 0. The position counts frames, so it
    // equals the frequency.
    EXPECT_NEAR(source.Position(), Audio::Frequency, 2);
    source.Pause();
    RunSeconds(1);
    source.Unpause();
    AudioListener::SetPaused(true);
    RunSeconds(1);
    EXPECT_NEAR(source.Position(), Audio::Frequency, 2);
    // Three seconds were run; the one under the listener's pause does not count, while the one
    // under the source's own pause does.
    EXPECT_NEAR(Audio::Clock(), 2, 1e-3);
}

TEST_F(Sound, AScheduledClipStartsOnItsSampleAndPitchShortensIt) {
    source.SetClip(Level(0.5f, 100));
    source.SetPitch(2);
    source.PlayScheduled(30.0 / Audio::Frequency);
    const auto heard = Listen(200);
    // 100 frames at pitch 2 last 50, so sound fills samples 30 to 79 and its neighbours on both
    // sides are silent.
    EXPECT_THAT((std::array{heard[29], heard[30], heard[79], heard[80]}), testing::ElementsAre(0, 0.5f, 0.5f, 0));
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(Sound, TheLowPassKeepsLowNotesAndTakesHighOnes) {
    source.SetLowPassCutoff(800);
    // At the cutoff itself the peak falls by the square root of two, from 0.5 to 0.354.
    for (const auto& [hertz, peak] : {std::pair{100.0f, 0.5f}, {800.0f, 0.354f}, {8000.0f, 0.0f}}) {
        source.SetClip(Tone(hertz));
        source.Play();
        // Thrown away, so that the filter has settled before the peak is measured.
        Listen(2000);
        EXPECT_NEAR(std::ranges::max(Listen(2000)), peak, 0.01f) << hertz;
    }
}

TEST_F(Sound, AStreamedLoopGoesRoundWithoutAGapAndNeedsAnEar) {
    const AudioClipRef rain = AudioClip::Load("Atmospheres/Audio/rain-05-downpour");
    source.SetClip(rain);
    source.SetLooping(true);
    // Cancels the difference in sample rates, so that one mixed frame uses one frame of the clip.
    // Only then do the 3000 frames below end exactly at the loop's seam.
    source.SetPitch(static_cast<float>(Audio::Frequency) / static_cast<float>(rain->Frequency()));
    source.Play();
    const auto opening = Listen(500);
    source.SetPosition(rain->FrameCount() - 3000);
    Listen(3000);
    // Guards the comparison below, which silence against silence would also pass.
    EXPECT_GT(std::ranges::max(opening), 0.01f);
    EXPECT_THAT(Listen(500), testing::Pointwise(testing::FloatNear(1e-3f), opening));
    listener.SetEnabled(false);
    EXPECT_THAT(Listen(500), testing::Each(0));
}

TEST_F(Sound, WithoutASoundDeviceTheGamesWarningIsAllThatIsSaid) {
    StandardErrorCatcher catcher;
    const bool opened = Audio::OpenDevice();
    const std::string printed = catcher.Release();
    // The message can only be provoked where opening fails.
    if (opened) GTEST_SKIP() << "This machine has a sound device.";
    EXPECT_EQ(printed, "");
    EXPECT_THAT(Logs().Take(LogLevel::Warning), ElementsAre(HasSubstr("There is no sound device (")));
}

TEST_F(Sound, ADamagedRecordingIsALoggedErrorAndCountsAsMissing) {
    // Begins with the Ogg capture pattern, so looking at the first four bytes would not reveal the
    // damage.
    AddResource("broken.ogg", "OggS and then nonsense");
    EXPECT_EQ(AudioClip::Load("broken"), nullptr);
    EXPECT_EQ(Logs().Take(LogLevel::Error).size(), 1U);
}

} // namespace

} // namespace ostravel
