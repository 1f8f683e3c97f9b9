/*
 * Plays a packaged clip through the player on a simulated clock and checks its pictures, sound,
 * pause and failures. The fixture turns each player event into one letter of a shared string, so
 * one comparison covers both the order and the number of events. Decoding has a thread of its own,
 * so the tests advance the clock by fixed amounts and then wait in frames of zero length.
 */
#include "engine/render/Texture.h"
#include "engine/storage/FileSystem.h"
#include "engine/storage/Resources.h"
#include "engine/video/VideoPlayer.h"
#include "support/EngineTest.h"

#include <thread>

namespace ostravel {
namespace {

class Video : public EngineTest {
protected:
    // Subscribes before preparing, so that no event can come too early to be logged. A second call
    // adds another player to the same object, and both write to the one log.
    VideoPlayer& Prepare(const std::filesystem::path& file) {
        VideoPlayer& player = sound.Object().Add<VideoPlayer>(file, screen, sound);
        subscriptions.push_back(player.Prepared.Subscribe([this] { events += 'p'; }));
        subscriptions.push_back(player.Ended.Subscribe([this] { events += 'e'; }));
        subscriptions.push_back(player.Failed.Subscribe([this](const std::string&) { events += 'f'; }));
        player.Prepare();
        return player;
    }

    /// Frames take no time until the decoder's thread has brought it about.
    void WaitFor(const std::function<bool()>& done) {
        for (; !done(); RunFrameOf(0)) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    const std::filesystem::path intro = Resources::StreamingFolder() / "Branding/tollsand-intro-v2.mp4";
    const TextureRef screen = Texture::Create("screen", {90, 160}, std::vector<Color32>(90 * 160));
    AudioSource& sound = SceneObject::Create("cinema").Add<AudioSource>();
    std::vector<Subscription> subscriptions;
    std::string events;
};

TEST_F(Video, PlaysToItsLastPictureWithSoundAndStandsStillWhilePaused) {
    VideoPlayer& player = Prepare(intro);
    WaitFor([&] { return events == "p"; });
    const auto firstPicture = screen->ReadPixels();
    EXPECT_NEAR(sound.Clip()->Seconds(), player.Length(), 0.1);
    player.Play();
    RunSeconds(1.5);
    // The wait adds no playing time, so the position stays near 1.5 seconds, which the limit of
    // 1.6 after the pause relies on.
    WaitFor([&] { return player.Frame() > player.FrameCount() / 3; });
    EXPECT_TRUE(sound.IsPlaying());
    EXPECT_NE(screen->ReadPixels(), firstPicture);

    player.Pause();
    RunSeconds(5);
    EXPECT_LT(player.Seconds(), 1.6);
    player.Play();
    RunSeconds(2);
    WaitFor([&] { return events == "pe"; });
    EXPECT_EQ(player.Frame(), player.FrameCount() - 1);
}

TEST_F(Video, AMissingOrDamagedFileFailsInALaterFrame) {
    const TemporaryFolder folder;
    FileSystem::Disk().Write(folder.Path() / "cut.mp4", FileSystem::Disk().Read(intro).substr(0, 600));
    for (const char* name : {"missing.mp4", "cut.mp4"}) {
        Prepare(folder.Path() / name);
        EXPECT_EQ(events, "");
        WaitFor([&] { return !events.empty(); });
        // The exchange empties the log for the next file, and a lone "f" also shows that the file
        // was never announced as prepared.
        EXPECT_EQ(std::exchange(events, ""), "f");
    }
}

} // namespace

} // namespace ostravel
