#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ostravel {

using SceneId = int;

/// A named place in the hierarchy that carries components. Its scene owns it; keep a Handle to it.
class SceneObject final : public Tracked {
public:
    /// Which placement an object keeps when it gets another parent.
    enum class Keep { Local, World };

    /// A root of the active scene.
    static SceneObject& Create(std::string name);
    /// At this object's origin, after its other children, on its layer.
    SceneObject& CreateChild(std::string childName);
    /// With its children, at the end of the frame. Safe to repeat.
    void Destroy();

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    /// 0 to 31; cameras and lights choose layers by a bit mask.
    int Layer() const { return layer; }
    void SetLayer(int value) { layer = value; }
    void SetLayerWithChildren(int value);

    bool IsActiveSelf() const { return activeSelf; }
    bool IsActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool value);

    SceneObject* Parent() const { return parent; }
    /// Without a parent it becomes a root of the scene that it was in.
    void SetParent(SceneObject* newParent, Keep keep = Keep::Local);
    const std::vector<SceneObject*>& Children() const { return children; }
    /// Moves it among its siblings; an index beyond the last makes it the last.
    void SetSiblingIndex(std::size_t index);
    void MoveToFront() { SetSiblingIndex(SIZE_MAX); }
    /// The first object of that name below this one, depth first.
    SceneObject* Find(std::string_view wanted) const;
    /// True for the object itself too.
    bool IsWithin(const SceneObject& ancestor) const;
    SceneId Scene() const { return parent ? parent->Scene() : scene; }
    /// Makes it a root that no scene load removes.
    void KeepAcrossScenes();

    Vec3 LocalPosition() const { return localPosition; }
    Quat LocalRotation() const { return localRotation; }
    Vec3 LocalScale() const { return localScale; }
    void SetLocalPosition(Vec3 value);
    void SetLocalRotation(Quat value);
    void SetLocalScale(Vec3 value);
    void SetLocalScale(float value) { SetLocalScale(Vec3(value)); }

    Vec3 Position() const { return parent ? Vec3(LocalToWorld()[3]) : localPosition; }
    Quat Rotation() const { return World().rotation; }
    /// The product of the scales down to here; exact unless a turned child sits in an unevenly scaled parent.
    Vec3 WorldScale() const { return World().scale; }
    void SetPosition(Vec3 value);
    void SetRotation(Quat value);
    void SetPose(Vec3 position, Quat rotation);
    Vec3 RightAxis() const { return Rotation() * Right; }
    Vec3 UpAxis() const { return Rotation() * Up; }
    Vec3 ForwardAxis() const { return Rotation() * Forward; }

    const Mat4& LocalToWorld() const { return World().matrix; }
    /// Works out its place in the world now, as reading it would, so that threads may then read it side by side until
    /// it moves.
    void CachePlace() const { World(); }
    Mat4 WorldToLocal() const;
    Vec3 PointToWorld(Vec3 point) const { return TransformPoint(LocalToWorld(), point); }
    Vec3 PointToLocal(Vec3 point) const;
    /// Directions are turned but not scaled.
    Vec3 DirectionToWorld(Vec3 direction) const { return Rotation() * direction; }
    Vec3 DirectionToLocal(Vec3 direction) const { return Inverse(Rotation()) * direction; }

    /// Rises whenever the world placement may have changed, so that caches can tell when they are stale.
    std::uint64_t PoseStamp() const { return poseStamp; }
    /// Rises with every move: at least the greatest PoseStamp of all objects.
    static std::uint64_t LatestPoseStamp() { return latestPoseStamp; }

    /// While one is held, the objects that move all take one new PoseStamp, so that branches apart from each other may
    /// be moved on several threads at once. Each object moves once at most, and what lies above the moving branches is
    /// only read: Prepare brings it up to date before the threads start.
    class [[nodiscard]] MovingTogether {
    public:
        MovingTogether() { sharedStamp = ++latestPoseStamp; }
        ~MovingTogether() {
            sharedStamp = 0;
            ++latestPoseStamp; // for what looked while they moved
        }
        MovingTogether(const MovingTogether&) = delete;
        MovingTogether& operator=(const MovingTogether&) = delete;

        static void Prepare(const SceneObject& moving) {
            if (moving.parent) moving.parent->World();
        }
    };

    /// Rises whenever an object or a component at or below this one comes, goes or changes its place in the order.
    std::uint64_t TreeStamp() const { return treeStamp; }

    /// Creates the component, and enables it at once when the object is active.
    template <std::derived_from<Component> T, class... Args>
    T& Add(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Adopt(std::move(component), HooksOf<T>());
        return added;
    }

    /// T may also be an interface that some component implements.
    template <class T>
    T* Get() const {
        for (const auto& component : components)
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        return nullptr;
    }

    template <class T>
    T& GetOrAdd() {
        T* found = Get<T>();
        return found ? *found : Add<T>();
    }

    /// On this object or the nearest parent that has one.
    template <class T>
    T* GetInParents() const {
        if (T* found = Get<T>()) return found;
        return parent ? parent->GetInParents<T>() : nullptr;
    }

    /// On this object and all below it, active or not, in hierarchy order.
    template <class T>
    std::vector<T*> GetAllInTree() const {
        std::vector<T*> all;
        CollectInTree(all);
        return all;
    }

    template <class T>
    T* GetInTree() const {
        const auto all = GetAllInTree<T>();
        return all.empty() ? nullptr : all.front();
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    // For the scene.
    /// The per-frame hooks that a component overrides; it is spared the other calls.
    struct Hooks {
        bool start, physicsStep, frame, lateFrame;
    };
    SceneObject(std::string name, SceneId scene);
    ~SceneObject() override;
    static const std::vector<SceneObject*>& Roots() { return roots; }
    void Retire();
    void Remove(Component& component);

private:
    struct WorldPose {
        Mat4 matrix;
        Quat rotation;
        Vec3 scale;
    };

    /// A hook that T does not override is still a member of Component.
    template <class Hook>
    static constexpr bool Overridden = !std::same_as<Hook, void (Component::*)()>;
    template <class T>
    static constexpr Hooks HooksOf() {
        return {Overridden<decltype(&T::OnStart)>, Overridden<decltype(&T::OnPhysicsStep)>,
                Overridden<decltype(&T::OnFrame)>, Overridden<decltype(&T::OnLateFrame)>};
    }

    template <class T>
    void CollectInTree(std::vector<T*>& all) const {
        for (const auto& component : components)
            if (auto* found = dynamic_cast<T*>(component.get())) all.push_back(found);
        for (const SceneObject* child : children) child->CollectInTree(all);
    }

    const WorldPose& World() const {
        if (worldStale) UpdateWorld();
        return world;
    }
    void UpdateWorld() const;
    void Adopt(std::unique_ptr<Component> component, Hooks hooks);
    std::vector<SceneObject*>& Siblings();
    /// Says whether it changed.
    bool StoreRotation(Quat value);
    void MarkMoved();
    void MarkTreeChanged();
    void RefreshActivity();
    void SpreadActivity(std::vector<SceneObject*>& changed);

    static inline std::vector<SceneObject*> roots; // owned
    static inline std::uint64_t latestPoseStamp = 0;
    static inline std::uint64_t sharedStamp = 0; // while objects move together

    std::string name;
    SceneId scene; // of a root
    int layer = 0;
    bool activeSelf = true;
    bool activeInHierarchy = true;
    SceneObject* parent = nullptr;
    std::vector<SceneObject*> children; // owned
    std::vector<std::unique_ptr<Component>> components;

    Vec3 localPosition;
    Quat localRotation;
    Vec3 localScale{1};
    std::uint64_t poseStamp = ++latestPoseStamp;
    std::uint64_t treeStamp = 0;
    mutable WorldPose world;
    mutable bool worldStale = true;
};

} // namespace ostravel
