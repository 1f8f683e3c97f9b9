#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Event.h"
#include "engine/render/Assets.h"
#include "engine/video/VideoDecoder.h"

namespace ostravel {

/// Plays a video file once into a texture, and its sound through a source. Pictures that come too late are skipped.
/// Its events are raised in a frame of its own, never inside a call.
class VideoPlayer final : public Component {
public:
    /// The target comes from Texture::Create; the picture is fitted inside it. The source may be none.
    VideoPlayer(std::filesystem::path file, TextureRef target, Handle<AudioSource> sound);
    ~VideoPlayer() override;

    /// The first picture is in the texture.
    Event<> Prepared;
    Event<> Ended;
    Event<const std::string&> Failed;

    void Prepare();
    /// Starts a prepared video, or goes on with a paused one.
    void Play();
    void Pause();
    /// For good; lets go of the texture.
    void Stop();
    bool IsPlaying() const { return state == State::Playing; }

    /// The picture on show, from 0; −1 before the first.
    int Frame() const { return frame; }
    /// 0 when the file does not say.
    int FrameCount() const { return facts.frameCount; }
    double Seconds() const { return seconds; }
    double Length() const { return facts.seconds; }

    void OnFrame() override;
    void OnDisable() override { Stop(); }

private:
    enum class State { Idle, Preparing, Ready, Playing, Paused };

    /// True when it has just become ready.
    bool FinishPreparing();
    /// True when it has just ended.
    bool Advance();
    void Show(const VideoPicture& picture);

    std::filesystem::path file;
    TextureRef target;
    Handle<AudioSource> sound;
    std::unique_ptr<class VideoFeed> feed;
    VideoFacts facts;
    State state = State::Idle;
    int frame = -1;
    double seconds = 0;
    bool skipNextDelta = false;
};

} // namespace ostravel
