/*
 * Ties the game's parts to the engine: which scenes there are, how each is built, and which hooks
 * run. SceneTable feeds both SceneNames, against which --scene is checked, and RegisterScenes, so
 * a new row reaches the help, the check and the engine together. The builders do not run at
 * registration; each waits in a closure with its own copy of the options.
 */
#include "app/Wiring.h"

#include "engine/scene/Scenes.h"
#include "foundation/FoundationHooks.h"
#include "foundation/preferences/AdvertisingConsent.h"
#include "menus/MenuHooks.h"
#include "menus/startup/RidazorStartup.h"
#include "pilot/LuggagePhysicsPilot.h"
#include "pilot/modes/DevelopmentModes.h"
#include "presentation/GamePresentation.h"
#include "presentation/adverts/YellowRewardedAdAndroid.h"
#include "prototype2d/PrototypeHooks.h"
#include "prototype2d/play/PileCycle.h"

namespace ostravel {
namespace {

// The mode comes by value, so the options can be laid over the preset of the table's row. The
// pilot has to exist before its development play and the presentation, as both are given a
// reference to it.
void BuildPilotScene(PlayMode mode, const GameOptions& options) {
    // No seed and seed 0 are the same here, unlike in BuildPrototypeScene, which stores a 0 that
    // was given.
    mode.fillSeedBase = options.seed.value_or(0);
    mode.directTouch = !options.feelDrag;
    auto& pilot = SceneObject::Create("Luggage physics pilot").Add<LuggagePhysicsPilot>(std::move(mode));
    pilot.SetDevelopmentPlay(CreateDevelopmentPlay(pilot));
    pilot.Object().Add<GamePresentation>(pilot);
}

struct SceneEntry {
    const char* name;
    void (*build)(const GameOptions&);
};

void BuildStartupScene(const GameOptions&) {
    SceneObject::Create("Ridazor startup").Add<RidazorStartup>(TourHost::QueueFirstPlayTour);
}

/// It stays empty: the 2D prototype starts by itself in any scene that is not one of the game's own.
void BuildPrototypeScene(const GameOptions& options) {
    if (options.seed) PileCycle::StoreSeed(*options.seed);
}

// Lambdas without captures convert to plain function pointers, so the table can be constexpr; one
// that captured something would not fit.
constexpr SceneEntry SceneTable[] = {
    {"RidazorStartup", BuildStartupScene},
    {"LuggagePhysicsFeel", [](const GameOptions& options) { BuildPilotScene({.gameFeel = true}, options); }},
    {"LuggagePhysicsLikeness", [](const GameOptions& options) { BuildPilotScene({.likeness = true}, options); }},
    {"LuggagePhysics48", [](const GameOptions& options) { BuildPilotScene({.dense48 = true}, options); }},
    {"LuggagePhysicsPilot", [](const GameOptions& options) { BuildPilotScene({}, options); }},
    {"Prototype", BuildPrototypeScene},
};

} // namespace

std::vector<std::string> SceneNames() {
    std::vector<std::string> names;
    for (const SceneEntry& scene : SceneTable) names.emplace_back(scene.name);
    return names;
}

void RegisterScenes(const GameOptions& options) {
    // Both captures are copies, so the closure does not depend on the caller's options still being
    // there when the scene is built.
    for (const SceneEntry& scene : SceneTable) Scenes::Register(scene.name, [scene, options] { scene.build(options); });
}

StartupHooks GameHooks(const GameOptions& /*options*/) {
    StartupHooks hooks = FoundationHooks();
    AddMenuHooks(hooks);
    AddPrototypeHooks(hooks);
    hooks.reset.emplace_back(TourHost::ResetTourSession);
    // Takes effect at once and is not part of the hooks returned.
    AdvertisingConsent::SetAdvertStopper(YellowRewardedAdAndroid::StopAll);
    return hooks;
}

} // namespace ostravel
