#include "app/Wiring.h"

#include "engine/scene/Scenes.h"
#include "foundation/FoundationHooks.h"
#include "menus/MenuHooks.h"
#include "menus/startup/RidazorStartup.h"

namespace ostravel {
namespace {

struct SceneEntry {
    const char* name;
    void (*build)(const GameOptions&);
};

void BuildStartupScene(const GameOptions&) {
    SceneObject::Create("Ridazor startup").Add<RidazorStartup>();
}

constexpr SceneEntry SceneTable[] = {
    {"RidazorStartup", BuildStartupScene},
    // Empty: the 2D prototype starts in any scene that is not one of the game's own.
    {"Prototype", [](const GameOptions&) {}},
};

} // namespace

std::vector<std::string> SceneNames() {
    std::vector<std::string> names;
    for (const SceneEntry& scene : SceneTable) names.emplace_back(scene.name);
    return names;
}

void RegisterScenes(const GameOptions& options) {
    for (const SceneEntry& scene : SceneTable) Scenes::Register(scene.name, [scene, options] { scene.build(options); });
}

StartupHooks GameHooks(const GameOptions& /*options*/) {
    StartupHooks hooks = FoundationHooks();
    AddMenuHooks(hooks);
    return hooks;
}

} // namespace ostravel
