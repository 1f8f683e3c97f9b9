/*
 * Carries one run of the game from set-up to tear-down over services that keep static state. The
 * constructor resets them and registers the phone, Start runs the hooks around the first scene's
 * load, and Step and Draw then make up each frame. Changes of focus and pause go straight to the
 * live components.
 */
#include "engine/host/Engine.h"

#include "engine/audio/Audio.h"
#include "engine/core/Guarded.h"
#include "engine/core/ScopeExit.h"
#include "engine/core/Time.h"
#include "engine/host/Application.h"
#include "engine/host/Screen.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Scheduler.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/Resources.h"
#include "engine/storage/SaveWriter.h"
#include "engine/ui/Ui.h"

namespace ostravel {
namespace {

// Null while no engine runs, which is also how a second engine is refused. The constructor sets it
// last, so one that throws earlier does not block the next attempt.
Phone* currentPhone = nullptr;

bool RunStage(const StartupHooks::Stage& stage) {
    bool sound = true;
    // Not a short circuit: the hooks after a failed one still run, and the stage reports the
    // failure at the end.
    for (const auto& hook : stage) sound &= Guarded(hook);
    return sound;
}

void TellLiveComponents(void (Component::*hook)(bool), bool value) {
    for (const SceneObject* root : Scenes::AllRoots())
        for (Component* component : root->GetAllInTree<Component>())
            if (component->IsLive()) Guarded([&] { (component->*hook)(value); });
}

void ResetServices() {
    Scenes::Reset();
    Scheduler::Reset();
    Input::Reset();
    Application::Reset();
    Audio::Reset();
    Physics::Reset();
    Ui::Reset();
    RenderSettings::Reset();
}

} // namespace

Phone& Phone::Current() {
    if (!currentPhone) throw InvalidOperation("The engine is not running");
    return *currentPhone;
}

Engine::Engine(const Clock& clock, Phone& phone, std::vector<std::filesystem::path> resourceRoots, Vec2i screenSize) {
    if (currentPhone) throw InvalidOperation("The engine is already running");
    ResetServices();
    Time::Reset(&clock);
    Screen::Resize(screenSize);
    Screen::SetSamples(1);
    Resources::SetRoots(std::move(resourceRoots));
    Preferences::Open(phone.FilesDirectory() / "preferences.json");
    currentPhone = &phone;
}

Engine::~Engine() {
    // The scenes go while the phone is still registered and before the hooks clear static state,
    // so that components can use both on their way out.
    Scenes::Reset();
    RunStage(resetHooks);
    SaveWriter::Shared().FinishOrWarn("the game closed");
    ResetServices();
    Resources::SetRoots({});
    Time::Reset(nullptr);
    currentPhone = nullptr;
}

std::vector<std::filesystem::path> Engine::PackagedRoots() {
    const auto folder = Application::Folder();
    return {folder / "assets", folder / "fonts"};
}

void Engine::Start(const StartupHooks& hooks, std::string firstScene) {
    resetHooks = hooks.reset;
    RunStage(hooks.reset);
    // Quit only records the status; returning here keeps the first scene from loading.
    if (!RunStage(hooks.beforeFirstScene)) return Application::Quit(EXIT_FAILURE);
    Scenes::Load(std::move(firstScene));
    // Done here and not left to the first Step, so that the hooks below run after the load.
    Scenes::CarryOutRequests();
    RunStage(hooks.afterFirstScene);
}

void Engine::Step() {
    Scenes::CarryOutRequests();
    Time::BeginFrame();
    Input::BeginFrame();
    // A frame may take no physics step, one or several.
    while (Time::NextPhysicsStep()) {
        Scheduler::BeforePhysicsStep();
        Physics::Step();
        Scheduler::AfterPhysicsStep();
    }
    Scheduler::StartNewComponents();
    Ui::DispatchPointer();
    Scheduler::RunFrame();
    Scheduler::DestroyDoomed();
    Audio::Advance(Time::UnscaledDelta());
}

void Engine::Draw(Graphics& graphics) {
    Physics::BeginDrawing(Time::PhysicsStepFraction());
    // Runs even if drawing throws, so that each BeginDrawing gets its EndDrawing.
    const ScopeExit restoreBodies([] { Physics::EndDrawing(); });
    graphics.DrawFrame();
}

void Engine::SetFocused(bool value) {
    // The new value is stored before anyone is told, and a repeated one tells nobody.
    if (std::exchange(focused, value) != value) TellLiveComponents(&Component::OnAppFocus, value);
}

void Engine::SetPaused(bool value) {
    if (std::exchange(paused, value) == value) return;
    Audio::SetSuspended(value);
    // Comes before the saves are finished below, so that what components save in this hook is
    // included.
    TellLiveComponents(&Component::OnAppPause, value);
    // A phone may end a game in the background without a word.
    if (value) SaveWriter::Shared().FinishOrWarn("the game went to the background");
}

} // namespace ostravel
