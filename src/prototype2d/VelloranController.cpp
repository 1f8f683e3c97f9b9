/*
 * Sets up the camera and the scene once, then polls the pointer and offers the idle hint on each
 * frame. The camera comes first because the environment builder and the cycle both take it, and
 * the scene root must exist before the cycle begins under it. The HUD draws through its own
 * callback and asks for a new pile when its draw call returns true.
 */
#include "prototype2d/VelloranController.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/Time.h"
#include "engine/host/Application.h"
#include "engine/host/Screen.h"
#include "foundation/art/RidazorPalette.h"
#include "hall/RidazorEnvironmentBuilder.h"

namespace ostravel {
namespace {

Camera& FindOrCreateMainCamera() {
    if (Camera* existing = Camera::Main()) return *existing;
    SceneObject& object = SceneObject::Create("Main Camera");
    object.Add<AudioListener>();
    return object.Add<Camera>(CameraSettings{.isMain = true});
}

} // namespace

void VelloranController::OnStart() {
    Application::SetTargetFrameRate(60);
    Screen::RequestPortrait();
    prototypeStartTime = Time::UnscaledNow();
    ConfigureCamera();
    SceneObject& sceneRoot = BuildScene();
    cycle.Begin(sceneRoot, *gameplayCamera);

    // The callback keeps a handle and tests it, so a draw that comes after the controller has gone
    // does nothing.
    Object().Add<Gui>([self = Handle(this)](Gui& gui) {
        if (self) self->DrawHud(gui);
    });
    sceneBuilt = true;
}

void VelloranController::OnFrame() {
    // A locked transition stops the idle hint as well as the pointer.
    if (!sceneBuilt || state.inputLocked || !gameplayCamera) return;
    pointer.Poll(*gameplayCamera);
    hints.TryPlayIdleTapHint();
}

void VelloranController::ConfigureCamera() {
    gameplayCamera = FindOrCreateMainCamera();
    gameplayCamera->Object().SetPose({0, 0, -10}, Quat());
    CameraSettings& settings = gameplayCamera->Settings();
    settings.halfHeight = CameraHalfHeight;
    settings.background = RidazorPalette::NightSky;
    settings.nearClip = 0.1f;
    settings.farClip = 100;
}

SceneObject& VelloranController::BuildScene() {
    SceneObject& sceneRoot = Object().CreateChild("Runtime Ridazor Scene");
    RidazorEnvironmentBuilder::Build(sceneRoot, gameplayCamera.Get());
    lanes.CreateConveyors(sceneRoot);
    pile.Build(sceneRoot);
    return sceneRoot;
}

void VelloranController::DrawHud(Gui& gui) {
    const float secondsPlayed = Time::UnscaledNow() - prototypeStartTime;
    if (hud.Draw(gui, DisplayedBagCount(), state.IsAtRest(), secondsPlayed)) TryRequestNewPile();
}

} // namespace ostravel
