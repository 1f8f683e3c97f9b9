/*
 * Lays the menu scene over a paused game and takes it away again. Open records what it switches
 * off or pauses below this object, then loads the scene additively; Resume puts exactly those
 * things back and unloads it. One file-level handle names the open session, and `transitioning`
 * keeps Open and Resume out while a change is under way.
 */
#include "menus/startup/RidazorMenuSession.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "foundation/AdGamePause.h"
#include "menus/audio/TemporaryMusicBed.h"
#include "menus/startup/RidazorStartup.h"

namespace ostravel {
namespace {

Handle<RidazorMenuSession> current;

template <class T>
void DisableInMenuScene() {
    for (const SceneObject* root : Scenes::Roots(RidazorStartup::SceneName))
        for (T* component : root->GetAllInTree<T>()) component->SetEnabled(false);
}

} // namespace

// Defined here because the header only declares AdGamePause, and the unique_ptr needs the full
// type to delete it.
RidazorMenuSession::RidazorMenuSession() = default;
RidazorMenuSession::~RidazorMenuSession() = default;

RidazorMenuSession* RidazorMenuSession::Current() {
    return current.Get();
}

void RidazorMenuSession::ResetSession() {
    current = nullptr;
}

void RidazorMenuSession::Open(PausedGame& game) {
    if (opened || transitioning) return;
    // Checked before anything changes, so a refused Open leaves the game running as it was.
    if (!Scenes::CanLoad(RidazorStartup::SceneName)) {
        Log::Error("Ridazor menu scene unavailable.");
        return;
    }
    pilot = &game;
    opened = transitioning = true;
    // Must be set before the load: RidazorStartup reads Current() when it starts, to choose
    // between the intro and the paused game's menu.
    current = this;
    pause = std::make_unique<AdGamePause>(false);
    SwitchOff<Camera>();
    SwitchOff<Canvas>();
    SwitchOff<AudioListener>();
    PauseVoices();
    Run(LoadMenu());
}

void RidazorMenuSession::Resume(bool newHeap) {
    if (!opened || transitioning) return;
    transitioning = true;
    // The menu's camera and listener go off before the game's come back, so the two sets are not
    // on together.
    DisableInMenuScene<Camera>();
    DisableInMenuScene<AudioListener>();
    RestoreGame();
    // The pause is released before the game applies its switches or resets its pile.
    EndSession();
    pilot->ApplyMenuPreferences();
    if (newHeap) pilot->ResetPile();
    Scenes::Unload(RidazorStartup::SceneName);
    transitioning = false;
}

void RidazorMenuSession::ForgetForLocalDataDeletion() {
    // This also cancels LoadMenu, which would have cleared `transitioning`, so the flag is cleared
    // by hand.
    StopAllSequences();
    transitioning = false;
    EndSession();
}

void RidazorMenuSession::OnDestroy() {
    EndSession();
}

template <class T>
void RidazorMenuSession::SwitchOff() {
    for (T* component : Object().GetAllInTree<T>()) {
        // What the game had already disabled is not recorded, and so stays off after RestoreGame.
        if (!component->IsEnabled()) continue;
        visuals.emplace_back(component);
        component->SetEnabled(false);
    }
}

void RidazorMenuSession::PauseVoices() {
    for (AudioSource* source : Object().GetAllInTree<AudioSource>()) {
        // The music bed plays on under the menu. Silent sources are left out, so RestoreGame does
        // not touch them.
        if (!source->IsPlaying() || source->Object().Get<TemporaryMusicBed>()) continue;
        voices.emplace_back(source);
        source->Pause();
    }
}

void RidazorMenuSession::RestoreGame() {
    // The exchange empties the list as it is read; components destroyed in the meantime are
    // skipped.
    for (const Handle<Component>& visual : std::exchange(visuals, {}))
        if (visual) visual->SetEnabled(true);
    for (const Handle<AudioSource>& voice : std::exchange(voices, {}))
        if (voice) voice->Unpause();
}

void RidazorMenuSession::EndSession() {
    opened = false;
    // Another session's entry is left alone.
    if (Current() == this) ResetSession();
    pause.reset();
}

Sequence RidazorMenuSession::LoadMenu() {
    const auto load = Scenes::Load(std::string(RidazorStartup::SceneName), Scenes::Mode::Additive);
    while (!load->done) co_await NextFrame();
    transitioning = false;
}

} // namespace ostravel
