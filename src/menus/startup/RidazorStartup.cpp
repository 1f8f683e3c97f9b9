/*
 * Drives the start-up scene from its first frame until the game takes over. OnStart builds the
 * stage and the menu, then either shows the menu at once over a paused game or plays the intro,
 * which gets ShowMenu as its callback. The phase only moves forward, and it decides what OnFrame
 * ticks and whether ShowMenu still acts. Leaving the menu fades it out and loads the game, or
 * returns to the waiting one through RidazorMenuSession. For a fresh game, the music track and the
 * depth switch cross over in file-level variables, which the Take functions empty.
 */
#include "menus/startup/RidazorStartup.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/Log.h"
#include "engine/host/Application.h"
#include "engine/host/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "menus/audio/RidazorWeatherAudio.h"
#include "menus/audio/TemporaryMusicBed.h"
#include "menus/startup/MainMenu.h"
#include "menus/startup/RidazorMenuSession.h"
#include "menus/startup/StudioIntro.h"

namespace ostravel {
namespace {

constexpr int FramesPerSecond = 60;
constexpr int MenuLayer = 5; // the camera sees no other, so a paused hall is neither drawn nor shows through
constexpr float EnterFadeSeconds = 0.32f, ContinueFadeSeconds = 0.28f;

// Kept at file level so that the handoff outlives this component: EnterGame fills it, and the
// game's scene collects it.
Handle<TemporaryMusicBed> musicHandoff;
bool hasSettingsHandoff = false; // the menu's depth-shadow switch waits for the game in depthHandoff
bool depthHandoff = false;

/// The menu's icons and its Play button are bare triangles, jagged unless multisampled. The game brings its own
/// pipeline.
void EnsurePipeline() {
    RenderSettings& settings = RenderSettings::Current();
    // A pipeline that is already active is left in place.
    if (!settings.ActivePipeline()) settings.defaultPipeline = RenderPipeline::Load("Startup01/MenuPipeline");
}

/// In fractions of the screen; all of it when the reported area leaves nothing.
Rect UsableSafeArea() {
    const Vec2 size = Screen::Size();
    // On a 1000 by 2000 screen, an area from (0, 100) to (1000, 1900) becomes (0, 0.05) to (1,
    // 0.95). A screen of zero size makes min equal max, so the full rectangle is returned and
    // nothing is divided by zero.
    const Vec2 min = glm::clamp(Screen::SafeArea().Min(), Vec2(0), size);
    const Vec2 max = glm::clamp(Screen::SafeArea().Max(), Vec2(0), size);
    return min.x < max.x && min.y < max.y ? Rect::FromCorners(min / size, max / size) : Rect{0, 0, 1, 1};
}

} // namespace

RidazorStartup::RidazorStartup(std::function<void()> queueFirstPlayTour)
    : queueFirstPlayTour(std::move(queueFirstPlayTour)) {}

RidazorStartup::~RidazorStartup() = default;

TemporaryMusicBed* RidazorStartup::TakeMusic(SceneObject& parent) {
    TemporaryMusicBed* track = std::exchange(musicHandoff, nullptr).Get();
    if (track) track->Object().SetParent(&parent);
    return track;
}

bool RidazorStartup::TakeDepthPreference() {
    // Reading clears the flag: the first call after a handoff returns the menu's value, the next
    // one reads the stored switch.
    return std::exchange(hasSettingsHandoff, false) ? depthHandoff : SavedDepthPreference();
}

bool RidazorStartup::SavedDepthPreference() {
    return SettingsSwitches::IsOn(SettingsSwitches::DepthOcclusion);
}

void RidazorStartup::ResetSession() {
    musicHandoff = nullptr;
    hasSettingsHandoff = depthHandoff = false;
}

RidazorStartup::StartupPhase RidazorStartup::Phase() const {
    // Intro is worked out here and not stored, so code that tests for PreparingIntro covers both
    // stages of the intro.
    return phase == StartupPhase::PreparingIntro && intro && intro->IsPrepared() ? StartupPhase::Intro : phase;
}

bool RidazorStartup::HasVideoResources() const {
    return intro && intro->HasVideoResources();
}

void RidazorStartup::Play() {
    if (!menu || !menu->CanLeave()) return;
    // Tested before LeaveMenu, which cannot be undone; on failure the menu stays usable.
    if (!Scenes::CanLoad(GameSceneName)) {
        Log::Error("Startup02: gameplay scene missing from build settings.");
        return;
    }
    // Comes before the sequence starts, so that a second tap during the fade is refused by
    // CanLeave.
    LeaveMenu();
    Run(returningSession ? ContinueGame() : EnterGame());
}

void RidazorStartup::SetPreference(int index, bool value) {
    if (index < 0 || index >= SettingsSwitches::Count) return;
    SettingsSwitches::Store(index, value);
    // This copy is what the settings window shows for the depth switch and what EnterGame hands
    // over, so it must follow the store.
    if (index == SettingsSwitches::DepthOcclusion) depthEnabled = value;
    // There is no track before the menu is shown, and a paused game may have none.
    if (index == SettingsSwitches::Music && music) music->SetMusicEnabled(value);
}

float RidazorStartup::AmbientTime() const {
    return menu ? menu->AmbientTime() : 0;
}

void RidazorStartup::OpenSettings() {
    if (menu) menu->OpenSettings();
}

void RidazorStartup::CloseSettings() {
    if (menu) menu->Settings().Close();
}

bool RidazorStartup::SettingsOpen() const {
    return menu && menu->Settings().Visible();
}

void RidazorStartup::OpenAppearance() {
    if (menu) menu->OpenAppearance();
}

void RidazorStartup::CloseAppearance() {
    if (menu) AppearanceWindow().Close();
}

bool RidazorStartup::AppearanceOpen() const {
    return menu && AppearanceWindow().Visible();
}

RidazorAppearanceWindow& RidazorStartup::AppearanceWindow() const {
    // Dereferences the menu without a check; CloseAppearance and AppearanceOpen test it first.
    return menu->Appearance();
}

void RidazorStartup::OnStart() {
    Application::SetTargetFrameRate(FramesPerSecond);
    depthEnabled = SavedDepthPreference();
    // Must be known before BuildMenu, which offers a new pile only when there is a session.
    returningSession = RidazorMenuSession::Current();
    SceneObject& canvas = BuildStage();
    BuildMenu(canvas);
    if (returningSession) {
        // ShowMenu does nothing without a menu, so BuildMenu has to come first. The phase is still
        // PreparingIntro here, which lets the call through.
        ShowMenu();
        Log::Info("UI03: retained gameplay menu; launch intro skipped.");
    } else {
        BuildIntro(canvas);
        Log::Info("Startup02: preparing studio intro; tap skips to menu.");
    }
    // Runs last, when the menu and any intro both exist to receive the area.
    UpdateSafeArea();
}

void RidazorStartup::OnFrame() {
    UpdateSafeArea();
    menu->TickWindows();
    if (suspended) return;
    // The intro exists in this phase: when there is none, OnStart has already moved on to Menu.
    if (phase == StartupPhase::PreparingIntro)
        intro->Tick();
    else if (phase == StartupPhase::Menu)
        menu->Tick();
}

void RidazorStartup::OnAppPause(bool paused) {
    if (paused == suspended) return;
    suspended = paused;
    if (intro) intro->SetSuspended(paused);
}

void RidazorStartup::OnDestroy() {
    // The subscribed callback holds `this`, so it is dropped before the rest is taken down.
    beginRendering.Reset();
    if (intro) intro->Remove();
    CloseAppearance();
}

/// Returns the canvas.
SceneObject& RidazorStartup::BuildStage() {
    EnsurePipeline();
    SceneObject& eye = Object().CreateChild("Startup camera");
    startupCamera = eye.Add<Camera>(
        CameraSettings{.layerMask = 1U << MenuLayer, .rendersShadows = false, .target = nullptr, .isMain = true});
    eye.Add<AudioListener>();
    beginRendering = RenderSettings::BeginRendering().Subscribe(
        [this](std::span<Camera* const> cameras) { ConfigureAndroidSurface(cameras); });

    SceneObject& canvas = Object().CreateChild("Startup canvas");
    canvas.SetLayer(MenuLayer);
    canvas.Add<Canvas>(
        CanvasSettings{.camera = startupCamera, .sortingOrder = 100, .match = 0.5f, .takesPointer = true});
    return canvas;
}

void RidazorStartup::BuildMenu(SceneObject& canvas) {
    MainMenu::Host host;
    host.play = [this] { Play(); };
    // Left empty on a fresh start, because NewPile uses the session without checking it.
    if (returningSession) host.newPile = [this] { NewPile(); };
    host.getSwitch = [this](int index) {
        return index == SettingsSwitches::DepthOcclusion ? depthEnabled : SettingsSwitches::IsOn(index);
    };
    host.setSwitch = [this](int index, bool value) { SetPreference(index, value); };
    menu = std::make_unique<MainMenu>(canvas, host);
}

void RidazorStartup::BuildIntro(SceneObject& canvas) {
    intro = std::make_unique<StudioIntro>(canvas, [this] { ShowMenu(); });
}

/// The camera smooths its own picture; a multisampled window on top of that would only cost memory.
void RidazorStartup::ConfigureAndroidSurface(std::span<Camera* const> cameras) const {
    // Acts only when the start-up camera is the single one being rendered. The sample count is
    // compared first, so it is not set again on each frame.
    const bool drawsAlone = startupCamera && cameras.size() == 1 && cameras.front() == startupCamera.Get();
    if (drawsAlone && RenderSettings::Device() == GraphicsDevice::OpenGLES3 && Screen::Samples() != 1)
        Screen::SetSamples(1);
}

void RidazorStartup::UpdateSafeArea() {
    // Lays out again only when the size or the safe area has changed, for instance after a
    // rotation.
    if (Screen::Size() == lastSize && Screen::SafeArea() == lastSafeArea) return;
    lastSize = Screen::Size();
    lastSafeArea = Screen::SafeArea();
    ApplySafeArea();
}

void RidazorStartup::ApplySafeArea() {
    // Nothing can be laid out on an empty screen; the next change of size brings UpdateSafeArea
    // back here.
    if (Screen::Width() <= 0 || Screen::Height() <= 0) return;
    const Rect area = UsableSafeArea();
    menu->SetSafeArea(area);
    if (intro) intro->SetSafeArea(area);
}

void RidazorStartup::ShowMenu() {
    // The intro's callback and SkipIntro can both arrive; only the first gets past this line, so
    // the music is not started twice.
    if (phase != StartupPhase::PreparingIntro || !menu) return;
    phase = StartupPhase::Menu;
    // The StudioIntro object itself stays alive, since this may be running inside its own
    // callback.
    if (intro) intro->Remove();
    menu->Show();
    RidazorWeatherAudio::Ensure();
    StartMusic();
    Log::Info("Startup02: menu ready; music fading in.");
}

void RidazorStartup::StartMusic() {
    if (returningSession) {
        // Borrows the game's own track, possibly none, so the music switch acts on what is already
        // playing.
        music = returningSession->Pilot()->BackgroundMusic();
        return;
    }
    music = Object().CreateChild("Background music").Add<TemporaryMusicBed>();
    music->Initialize(SettingsSwitches::IsOn(SettingsSwitches::Music));
}

void RidazorStartup::NewPile() {
    if (!menu->CanLeave()) return;
    LeaveMenu();
    // Returns at once, without the fade that ContinueGame has.
    returningSession->Resume(true);
}

void RidazorStartup::LeaveMenu() {
    // OnFrame stops ticking the menu from here on, though its windows still tick.
    phase = StartupPhase::StartingGame;
    menu->StopTakingInput();
}

Sequence RidazorStartup::EnterGame() {
    if (queueFirstPlayTour) queueFirstPlayTour();
    // Has to happen before the load, which would otherwise destroy the track along with this
    // scene.
    if (music) music->Object().KeepAcrossScenes();
    musicHandoff = music;
    hasSettingsHandoff = true;
    depthHandoff = depthEnabled;
    Log::Info("Startup02: loading game with music/settings handoff.");

    const auto load = Scenes::Load(std::string(GameSceneName));
    // Loading runs during the fade, but the new scene is held back until the menu has gone,
    // however fast the load is. A slower load leaves the menu at the end of its fade until it is
    // done.
    load->allowActivation = false;
    co_await FadeOut(EnterFadeSeconds);
    load->allowActivation = true;
}

Sequence RidazorStartup::ContinueGame() {
    co_await FadeOut(ContinueFadeSeconds);
    // Comes last because Resume unloads the scene this component belongs to.
    returningSession->Resume(false);
}

Sequence RidazorStartup::FadeOut(float seconds) {
    for (float elapsed = 0; elapsed < seconds;) {
        // Unscaled time keeps the fade moving whatever the game's time scale is, and a suspended
        // app holds it where it is. In a 0.32 s fade, 0.16 s gives an alpha of 0.5.
        if (!suspended) elapsed += Time::UnscaledDelta();
        menu->SetAlpha(1 - SmoothStep(elapsed / seconds));
        co_await NextFrame();
    }
}

} // namespace ostravel
