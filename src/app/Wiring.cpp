#include "app/Wiring.h"

#include "engine/scene/Scenes.h"
#include "foundation/FoundationHooks.h"

namespace ostravel {
namespace {

struct SceneEntry {
    const char* name;
    void (*build)(const GameOptions&);
};

constexpr SceneEntry SceneTable[] = {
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
    return hooks;
}

} // namespace ostravel
