/*
 * Keeps the builders by scene name, the scenes now loaded and a queue of requests. Load and Unload
 * only add to the queue; CarryOutRequests takes the requests in order and hands each to Carry,
 * which destroys the roots of departing scenes through the Scheduler and runs the builder of a new
 * one. A root belongs to a scene by id alone, so UnloadWhere and Roots find a scene's objects by
 * comparing ids.
 */
#include "engine/scene/Scenes.h"

#include "engine/core/Guarded.h"
#include "engine/scene/Scheduler.h"

#include <deque>
#include <map>

namespace ostravel {
namespace {

struct LoadedScene {
    SceneId id;
    std::string name;
};

struct Request {
    std::string name;
    Scenes::Mode mode;
    std::shared_ptr<SceneLoad> load; // none for an unload
};

struct State {
    std::map<std::string, Scenes::Builder, std::less<>> table;
    std::vector<LoadedScene> loaded; // the first is the one loaded singly
    std::deque<Request> requests;
    SceneId lastId = Scenes::Kept;
    SceneId active = Scenes::Kept;
} state;

template <class Predicate>
void UnloadWhere(Predicate goes) {
    for (const LoadedScene& scene : state.loaded)
        for (SceneObject* root : SceneObject::Roots())
            if (goes(scene) && root->Scene() == scene.id) root->Destroy();
    // The doomed roots go now, not at the end of the frame, so that a scene loaded next is built
    // after they are gone.
    Scheduler::DestroyDoomed();
    std::erase_if(state.loaded, goes);
}

void Carry(const Request& request) {
    if (!request.load) return UnloadWhere([&](const LoadedScene& scene) { return scene.name == request.name; });
    if (request.mode == Scenes::Mode::Single) UnloadWhere([](const LoadedScene&) { return true; });
    // Ids count up from 1, so none equals Kept. With scene 1 loaded and scene 2 added, active is 2
    // while the builder runs and 1 again after it.
    state.active = state.loaded.emplace_back(++state.lastId, request.name).id;
    Guarded(state.table.at(request.name));
    state.active = state.loaded.front().id;
    request.load->done = true;
}

} // namespace

void Scenes::Register(std::string name, Builder builder) {
    state.table[std::move(name)] = std::move(builder);
}

bool Scenes::CanLoad(std::string_view name) {
    return state.table.contains(name);
}

std::shared_ptr<SceneLoad> Scenes::Load(std::string name, Mode mode) {
    if (!CanLoad(name)) throw InvalidOperation("There is no scene called " + name);
    return state.requests.emplace_back(std::move(name), mode, std::make_shared<SceneLoad>()).load;
}

void Scenes::Unload(std::string_view name) {
    state.requests.push_back({.name = std::string(name)});
}

std::string Scenes::ActiveName() {
    return state.loaded.empty() ? std::string() : state.loaded.front().name;
}

bool Scenes::IsLoaded(std::string_view name) {
    return std::ranges::count(state.loaded, name, &LoadedScene::name) > 0;
}

std::vector<SceneObject*> Scenes::Roots(std::string_view name) {
    // Of two loaded scenes with the same name, the earlier one answers; for a name not loaded,
    // every root is dropped below.
    const auto scene = std::ranges::find(state.loaded, name, &LoadedScene::name);
    auto roots = AllRoots();
    std::erase_if(roots,
                  [&](const SceneObject* root) { return scene == state.loaded.end() || root->Scene() != scene->id; });
    return roots;
}

std::vector<SceneObject*> Scenes::AllRoots() {
    return SceneObject::Roots();
}

SceneObject* Scenes::FindObject(std::string_view name) {
    for (SceneObject* root : SceneObject::Roots()) {
        if (root->Name() == name) return root;
        if (SceneObject* found = root->Find(name)) return found;
    }
    return nullptr;
}

SceneId Scenes::ActiveId() {
    return state.active;
}

void Scenes::CarryOutRequests() {
    while (!state.requests.empty()) {
        const Request request = state.requests.front();
        // A load that waits also holds back the requests queued behind it.
        if (request.load && !request.load->allowActivation) return;
        // Taken off the queue before it is carried out, since a builder may queue more; this loop
        // gets to those too.
        state.requests.pop_front();
        Carry(request);
    }
}

void Scenes::Reset() {
    // Goes round again for roots created while others were being destroyed.
    while (!SceneObject::Roots().empty()) {
        for (SceneObject* root : SceneObject::Roots()) root->Destroy();
        Scheduler::DestroyDoomed();
    }
    state = {};
}

} // namespace ostravel
