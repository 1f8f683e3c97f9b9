/*
 * Asks the screen for a single sample while the scene itself is rendered with four. Initialising
 * subscribes to the start of rendering; each callback checks that the setup still fits, then
 * either finds the request fulfilled or repeats it, once per frame and up to a limit. Success ends
 * the subscription but keeps the change, which disposing later undoes.
 */
#include "presentation/feel/SurfaceAdjustment.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/host/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/RenderSettings.h"

namespace ostravel {
namespace {

constexpr int SceneSamples = 4;
// The timeout warning spells this number out in its text, so change both together.
constexpr int MostAttempts = 8;

} // namespace

void SurfaceAdjustment::FeelAndroidSurfaceInitialize() {
    if (!mode.gameFeel || feelAndroidSurfaceSubscribed || !stage.HasCamera() ||
        RenderSettings::Device() != GraphicsDevice::OpenGLES3)
        return;
    // Noted before the first request, as this is the count that disposing restores.
    feelAndroidSurfacePreviousSamples = Screen::Samples();
    feelAndroidSurfaceAttempts = 0;
    feelAndroidSurfaceLastFrame = -1;
    // The callback holds this object's address, so the object must stay where it is while
    // subscribed.
    feelAndroidSurfaceSubscribed = RenderSettings::BeginRendering().Subscribe(
        [this](std::span<Camera* const> cameras) { FeelAndroidSurfaceBeforeContext(cameras); });
}

void SurfaceAdjustment::FeelAndroidSurfaceBeforeContext(std::span<Camera* const> cameras) {
    if (!IsMultisampledAlready(cameras)) {
        Log::Warning(
            "P9 Android surface experiment skipped: requires one direct-output HDR/MSAA4 PilotCamera on GLES.");
        return FeelAndroidSurfaceDispose();
    }
    // Rendering can begin more than once in a frame; only the first time counts as an attempt.
    if (feelAndroidSurfaceLastFrame == Time::FrameCount()) return;
    // Tested before the limit, so the eighth request still gets a later frame in which to take
    // effect. A screen that had one sample from the start ends here unchanged.
    if (Screen::Samples() == 1) {
        Log::Info("P9 Android surface experiment configured: sceneMSAA={}, screenRequestedMSAA={}, cameraHDR={}, "
                  "setterAttempts={}; actual APK rendering validation pending.",
                  SceneSamples, Screen::Samples(), stage.PilotCamera().Settings().allowHdr ? "True" : "False",
                  feelAndroidSurfaceAttempts);
        return FeelAndroidSurfaceUnsubscribe();
    }
    if (feelAndroidSurfaceAttempts >= MostAttempts) {
        Log::Warning("P9 Android surface experiment timed out after 8 frame attempts: "
                     "sceneMSAA={}, screenRequestedMSAA={}.",
                     SceneSamples, Screen::Samples());
        return FeelAndroidSurfaceDispose();
    }
    feelAndroidSurfaceLastFrame = Time::FrameCount();
    Screen::SetSamples(1);
    feelAndroidSurfaceChanged = true;
    ++feelAndroidSurfaceAttempts;
}

bool SurfaceAdjustment::IsMultisampledAlready(std::span<Camera* const> cameras) const {
    // A second camera, or a different one, makes the whole adjustment back out.
    if (!stage.HasCamera() || cameras.size() != 1 || cameras.front() != &stage.PilotCamera()) return false;
    const CameraSettings& camera = cameras.front()->Settings();
    const RenderPipelineRef pipeline = RenderSettings::Current().ActivePipeline();
    return !camera.target && camera.allowHdr && camera.allowMultisampling && pipeline && pipeline->supportsHdr &&
           pipeline->samples == SceneSamples && RenderSettings::Device() == GraphicsDevice::OpenGLES3;
}

void SurfaceAdjustment::FeelAndroidSurfaceDispose() {
    FeelAndroidSurfaceUnsubscribe();
    // The exchange clears the flag, so a second call leaves the screen alone, as does one without
    // any earlier request.
    if (std::exchange(feelAndroidSurfaceChanged, false)) Screen::SetSamples(feelAndroidSurfacePreviousSamples);
}

} // namespace ostravel
