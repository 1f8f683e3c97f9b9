#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Rect.h"
#include "engine/core/Subscription.h"
#include "engine/render/Assets.h"

#include <functional>
#include <vector>

namespace ostravel {

class AudioSource;
class RawImage;
class SceneObject;
class UiRect;
class VideoPlayer;

/// The studio's video before the menu. However it ends, by itself, by a tap, by an error or by a stall, it asks for
/// the menu; whoever shows that then removes it.
class StudioIntro {
public:
    static constexpr float IntroTailFadeDuration = 0.18f;

    /// Starts preparing the video.
    StudioIntro(SceneObject& canvas, std::function<void()> showMenu);
    StudioIntro(const StudioIntro&) = delete;
    StudioIntro& operator=(const StudioIntro&) = delete;

    /// Whether a video that reports its end at this frame, from 0, and time is still short of it. A frame count of 0
    /// and a negative frame stand for unknown ones.
    static bool EndedEarly(int frame, int frameCount, double seconds, double length);

    bool IsPrepared() const { return prepared; }
    bool HasVideoResources() const { return video || videoTexture; }

    /// In fractions of the screen.
    void SetSafeArea(Rect area);
    /// While the app is paused the video stands still; so do the timers, as long as nobody ticks them.
    void SetSuspended(bool paused);
    void Tick();
    /// Takes the picture off the screen and lets go of the video. Safe to repeat.
    void Remove();

private:
    void BuildPicture();
    void PrepareVideo();
    void Prepared();
    void Completed();
    void VideoError(const std::string& message);
    void TickWatchdog(float seconds);
    void TickTailFade(float seconds);
    void ReleaseVideo();

    std::function<void()> showMenu;
    Handle<SceneObject> intro;
    Handle<UiRect> introSafeArea;
    Handle<RawImage> introPicture;
    Handle<VideoPlayer> video;
    Handle<AudioSource> videoAudio;
    TextureRef videoTexture;
    std::vector<Subscription> videoEvents;
    bool prepared = false;
    bool suspended = false;
    bool videoWasPlaying = false;      // it goes on when the app resumes
    bool discardNextIntroDelta = true; // the frame after a load or a pause is long, and no fault of the video's
    bool completingIntro = false;      // the tail fade runs
    float introElapsed = 0;
    float introTailFadeElapsed = 0;
};

} // namespace ostravel
