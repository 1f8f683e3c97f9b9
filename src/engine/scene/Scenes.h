#pragma once

#include "engine/scene/SceneObject.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ostravel {

/// A scene load under way.
struct SceneLoad {
    bool allowActivation = true; // while false, the load waits
    bool done = false;
};

/// The table of scenes and the scenes now loaded. Loads and unloads take effect between two frames; a load is done
/// before any component of the new scene has started.
class Scenes {
public:
    enum class Mode { Single, Additive };
    /// Creates the scene's root objects.
    using Builder = std::function<void()>;

    static void Register(std::string name, Builder builder);
    static bool CanLoad(std::string_view name);
    /// Throws for a scene that is not in the table.
    static std::shared_ptr<SceneLoad> Load(std::string name, Mode mode = Mode::Single);
    static void Unload(std::string_view name);

    /// The scene last loaded singly, where new root objects go.
    static std::string ActiveName();
    static bool IsLoaded(std::string_view name);
    static std::vector<SceneObject*> Roots(std::string_view name);
    /// Of all scenes, with the objects kept across them.
    static std::vector<SceneObject*> AllRoots();

    /// The first component of that type anywhere, active or not. Walks every object.
    template <class T>
    static T* FindComponent() {
        for (const SceneObject* root : AllRoots())
            if (T* found = root->GetInTree<T>()) return found;
        return nullptr;
    }
    /// The first object of that name anywhere, active or not. Walks every object.
    static SceneObject* FindObject(std::string_view name);

    // For the objects and the frame loop.
    /// The scene of the objects that no load removes.
    static constexpr SceneId Kept = 0;
    /// While a scene is being built, that one.
    static SceneId ActiveId();
    static void CarryOutRequests();
    /// Destroys every object and empties the table.
    static void Reset();
};

} // namespace ostravel
