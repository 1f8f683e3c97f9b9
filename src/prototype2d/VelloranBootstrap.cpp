/*
 * Creates one root object with the controller on it, unless the active scene's name is on the list
 * below or a controller is already there, so a scene that holds one gets no second.
 */
#include "prototype2d/VelloranBootstrap.h"

#include "engine/scene/Scenes.h"
#include "prototype2d/VelloranController.h"

namespace ostravel {
namespace {

constexpr std::string_view GameScenes[] = {
    "RidazorStartup", "LuggagePhysicsPilot", "LuggagePhysics48", "LuggagePhysicsLikeness", "LuggagePhysicsFeel",
};

} // namespace

void VelloranBootstrap::CreatePrototype() {
    if (std::ranges::count(GameScenes, Scenes::ActiveName()) > 0 || Scenes::FindComponent<VelloranController>()) return;
    SceneObject::Create("[Ostravel — Core Interaction v0.1]").Add<VelloranController>();
}

} // namespace ostravel
