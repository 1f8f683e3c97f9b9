/*
 * Plays a video over a black screen and calls showMenu when it ends, fails, stalls or is tapped
 * away. The constructor builds the picture first, because the player draws into its texture, and
 * then starts preparing. Prepared starts playback; Completed opens the menu at once or starts a
 * short fade. Tick drives one of two timers, the watchdog or that fade, and the pause flags decide
 * whether playback goes on after a suspension.
 */
#include "menus/startup/StudioIntro.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Texture.h"
#include "engine/storage/Resources.h"
#include "engine/ui/Button.h"
#include "engine/video/VideoPlayer.h"
#include "foundation/preferences/RidazorEffectGain.h"
#include "foundation/ui/PresentationUI.h"
#include "menus/SettingsSwitches.h"

namespace ostravel {
namespace {

constexpr std::string_view VideoFile = "/Branding/tollsand-intro-v2.mp4";
constexpr Vec2i VideoSize{1080, 1920};

// Seconds after which the watchdog gives the video up.
constexpr float PreparingLimit = 10, PlayingLimit = 13;

// An end reported this close to the real one needs no fade.
constexpr int EndFrames = 3;
constexpr double EndSeconds = 0.125;

} // namespace

StudioIntro::StudioIntro(SceneObject& canvas, std::function<void()> showMenu) : showMenu(std::move(showMenu)) {
    intro = PresentationUI::Draw<Image>(canvas, "Studio intro — tap to skip", {0, 0}, {1, 1}, Color::Black).Object();
    // The member is named through this because the parameter of the same name has been moved from
    // and may be empty.
    intro->Add<Button>(this->showMenu, Button::NoTints);
    BuildPicture();
    PrepareVideo();
}

void StudioIntro::BuildPicture() {
    introSafeArea = PresentationUI::Rect(*intro, "Safe intro picture");
    UiRect& frame = PresentationUI::Rect(*introSafeArea, "Studio intro video");
    frame.FitInParent(static_cast<float>(VideoSize.x) / VideoSize.y);
    videoTexture = Texture::Create("Studio intro video", VideoSize,
                                   std::vector(VideoSize.x * VideoSize.y, Color32::From(Color::Black)));
    introPicture = frame.Object().Add<RawImage>(videoTexture);
}

void StudioIntro::PrepareVideo() {
    videoAudio = intro->Add<AudioSource>();
    videoAudio->SetMuted(!SettingsSwitches::IsOn(SettingsSwitches::Sound));
    RidazorEffectGain::Attach(*videoAudio);

    video = intro->Add<VideoPlayer>(Resources::StreamingFolder() += VideoFile, videoTexture, videoAudio);
    // The handlers are in place before Prepare, so no event can come too soon for them. They
    // capture this, so the subscriptions must not outlive the object.
    videoEvents.push_back(video->Prepared.Subscribe([this] { Prepared(); }));
    videoEvents.push_back(video->Ended.Subscribe([this] { Completed(); }));
    videoEvents.push_back(video->Failed.Subscribe([this](const std::string& message) { VideoError(message); }));
    video->Prepare();
}

bool StudioIntro::EndedEarly(int frame, int frameCount, double seconds, double length) {
    // Of 390 frames, an end at frame 386 is early (389 < 390) and one at 387 is not. Time decides
    // only when the frame count is unknown: of 10 seconds, 9.8 is early and 9.9 is not.
    if (frameCount > 0) return frame >= 0 && frame + EndFrames < frameCount;
    return length > 0 && seconds >= 0 && seconds < length - EndSeconds;
}

void StudioIntro::SetSafeArea(Rect area) {
    if (introSafeArea) introSafeArea->SetAnchors(area);
}

void StudioIntro::SetSuspended(bool paused) {
    suspended = paused;
    if (!paused) discardNextIntroDelta = true;
    if (!video) return;
    // Worked out from the intro's own state rather than the player's, so a second pause in a row
    // still remembers that the video has to go on.
    const bool playing = prepared && !completingIntro;
    if (paused) {
        videoWasPlaying = playing;
        video->Pause();
        return;
    }
    if (std::exchange(videoWasPlaying, false) && playing) video->Play();
}

void StudioIntro::Tick() {
    // The skipped frame counts toward neither timer, so a long pause can't use up the watchdog's
    // limit or jump over the fade.
    if (std::exchange(discardNextIntroDelta, false)) return;
    if (completingIntro)
        TickTailFade(Time::UnscaledDelta());
    else
        TickWatchdog(Time::UnscaledDelta());
}

void StudioIntro::Remove() {
    ReleaseVideo();
    if (!intro) return;
    intro->SetActive(false);
    intro->Destroy();
    intro = nullptr;
}

void StudioIntro::Prepared() {
    if (prepared) return;
    prepared = true;
    // Each phase gets its own limit: up to 10 seconds to prepare, then 13 more to play.
    introElapsed = 0;
    discardNextIntroDelta = true;
    // If preparation ends during a pause, playback is only noted here, and SetSuspended(false)
    // starts it.
    if (suspended)
        videoWasPlaying = true;
    else
        video->Play();
    Log::Info("Startup02: intro prepared.");
}

void StudioIntro::Completed() {
    if (!prepared || completingIntro) return;
    Log::Info("Startup02: intro completed; frame={}, seconds={:.2f}", video->Frame(), video->Seconds());
    if (!introPicture || !EndedEarly(video->Frame(), video->FrameCount(), video->Seconds(), video->Length())) {
        showMenu();
        return;
    }
    completingIntro = discardNextIntroDelta = true;
    videoWasPlaying = false;
    // The player is paused, not released, so that the picture can fade from where the video
    // stopped. SetSuspended won't restart it, as completingIntro is set.
    video->Pause();
    Log::Info("Startup02: intro tail fade started.");
}

void StudioIntro::VideoError(const std::string& message) {
    Log::Warning("Startup02: intro unavailable; opening menu. {}", message);
    showMenu();
}

void StudioIntro::TickWatchdog(float seconds) {
    introElapsed += seconds;
    // Past the limit, each further tick calls showMenu again until the intro is no longer ticked.
    if (introElapsed > (prepared ? PlayingLimit : PreparingLimit)) showMenu();
}

void StudioIntro::TickTailFade(float seconds) {
    introTailFadeElapsed += seconds;
    if (introPicture)
        introPicture->SetColor(Color::White.WithAlpha(1 - SmoothStep(introTailFadeElapsed / IntroTailFadeDuration)));
    if (introTailFadeElapsed < IntroTailFadeDuration) return;
    Log::Info("Startup02: intro tail fade finished.");
    showMenu();
}

void StudioIntro::ReleaseVideo() {
    // The subscriptions go first so that stopping the player can't call back into the intro, and
    // the picture lets go of the texture before the last line drops it. The null checks allow a
    // second call.
    videoEvents.clear();
    if (introPicture) introPicture->SetTexture(nullptr);
    if (video) {
        video->Stop();
        video->Destroy();
    }
    if (videoAudio) {
        videoAudio->Stop();
        videoAudio->Destroy();
    }
    video = nullptr;
    videoAudio = nullptr;
    videoTexture = nullptr;
}

} // namespace ostravel
