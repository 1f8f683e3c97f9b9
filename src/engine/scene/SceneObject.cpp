/*
 * Keeps the tree of objects, their placement and the life of their components. Local values are
 * what is stored; a move marks the subtree stale, and World() works a pose out through the parents
 * when it is next read. Changes to the tree raise stamps from the changed place up to the root,
 * while activity spreads downwards and reaches the components last. Retire runs the closing hooks
 * without freeing anything; the destructor frees the branch and leaves the lists.
 */
#include "engine/scene/SceneObject.h"

#include "engine/core/Guarded.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Scheduler.h"

#include <glm/matrix.hpp>

namespace ostravel {
namespace {

/// A parent squashed to nothing leaves its children's scale as it was.
Vec3 Divided(Vec3 scale, Vec3 by) {
    for (int axis = 0; axis < 3; ++axis)
        if (by[axis] != 0) scale[axis] /= by[axis];
    return scale;
}

} // namespace

SceneObject::SceneObject(std::string name, SceneId scene) : name(std::move(name)), scene(scene) {}

// Deleting a child takes it out of children through its own Siblings(), which is what ends the
// loop.
SceneObject::~SceneObject() {
    while (!children.empty()) delete children.back();
    while (!components.empty()) Remove(*components.back());
    std::erase(Siblings(), this);
    MarkTreeChanged();
}

SceneObject& SceneObject::Create(std::string name) {
    return *roots.emplace_back(new SceneObject(std::move(name), Scenes::ActiveId()));
}

SceneObject& SceneObject::CreateChild(std::string childName) {
    SceneObject& child = *children.emplace_back(new SceneObject(std::move(childName), scene));
    child.parent = this;
    child.layer = layer;
    child.activeInHierarchy = activeInHierarchy;
    MarkTreeChanged();
    return child;
}

void SceneObject::Destroy() {
    Scheduler::DestroyLater(*this);
}

void SceneObject::SetLayerWithChildren(int value) {
    layer = value;
    for (SceneObject* child : children) child->SetLayerWithChildren(value);
}

void SceneObject::SetActive(bool value) {
    activeSelf = value;
    RefreshActivity();
}

void SceneObject::SetParent(SceneObject* newParent, Keep keep) {
    if (newParent == parent) return;
    if (newParent && newParent->IsWithin(*this))
        throw InvalidOperation("An object cannot be its own ancestor: " + name);
    const Vec3 position = Position();
    // A copy, since the cached pose is worked out afresh under the new parent.
    const WorldPose before = World();
    // A child's scene is that of its root, and must be read while the old parent is still set.
    scene = Scene();
    std::erase(Siblings(), this);
    // Marked on both sides of the change, once for the old ancestors and once for the new.
    MarkTreeChanged();
    parent = newParent;
    MarkTreeChanged();
    Siblings().push_back(this);
    // Needed even when the local values stay the same, as the new parent places them elsewhere.
    MarkMoved();
    if (keep == Keep::World) {
        SetPose(position, before.rotation);
        // A world scale of 6 under a parent of 2 becomes a local 3.
        SetLocalScale(parent ? Divided(before.scale, parent->WorldScale()) : before.scale);
    }
    RefreshActivity();
}

void SceneObject::SetSiblingIndex(std::size_t index) {
    auto& siblings = Siblings();
    // Taken out first, so that the index counts among the others: of A, B, C, moving A to 1 gives
    // B, A, C.
    std::erase(siblings, this);
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(std::min(index, siblings.size())), this);
    MarkTreeChanged();
}

SceneObject* SceneObject::Find(std::string_view wanted) const {
    for (SceneObject* child : children) {
        if (child->name == wanted) return child;
        if (SceneObject* found = child->Find(wanted)) return found;
    }
    return nullptr;
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

void SceneObject::KeepAcrossScenes() {
    // SetParent writes scene, so the kept scene has to be set after it.
    SetParent(nullptr, Keep::World);
    scene = Scenes::Kept;
}

void SceneObject::SetLocalPosition(Vec3 value) {
    if (std::exchange(localPosition, value) != value) MarkMoved();
}

void SceneObject::SetLocalRotation(Quat value) {
    if (StoreRotation(value)) MarkMoved();
}

bool SceneObject::StoreRotation(Quat value) {
    // Turns piled on turns drift from unit length. One that has not is stored to the bit.
    if (std::abs(glm::dot(value, value) - 1) > 1e-5f) value = glm::normalize(value);
    return std::exchange(localRotation, value) != value;
}

void SceneObject::SetLocalScale(Vec3 value) {
    if (std::exchange(localScale, value) != value) MarkMoved();
}

void SceneObject::SetPosition(Vec3 value) {
    SetLocalPosition(parent ? parent->PointToLocal(value) : value);
}

void SceneObject::SetRotation(Quat value) {
    SetLocalRotation(parent ? Inverse(parent->Rotation()) * value : value);
}

// Marked once for both, as a mark walks the whole subtree.
void SceneObject::SetPose(Vec3 position, Quat rotation) {
    const Vec3 local = parent ? parent->PointToLocal(position) : position;
    const bool moved = std::exchange(localPosition, local) != local;
    const bool turned = StoreRotation(parent ? Inverse(parent->Rotation()) * rotation : rotation);
    if (moved || turned) MarkMoved();
}

Mat4 SceneObject::WorldToLocal() const {
    return glm::inverse(LocalToWorld());
}

// Undoes each placement from the root down instead of inverting a matrix, which an axis scaled to
// 0 would make impossible. With position 10, no turn and scale 2, the point 16 becomes 3.
Vec3 SceneObject::PointToLocal(Vec3 point) const {
    const Vec3 inParent = parent ? parent->PointToLocal(point) : point;
    return Divided(Inverse(localRotation) * (inParent - localPosition), localScale);
}

void SceneObject::Retire() {
    // By index, since a hook that adds a component may move the vector's storage.
    for (std::size_t i = 0; i < components.size(); ++i) components[i]->Retire();
    // A component may hand a child over to another parent as it goes.
    for (SceneObject* child : std::vector(children))
        if (child->parent == this) child->Retire();
}

void SceneObject::Remove(Component& component) {
    const auto found = std::ranges::find(components, &component, &std::unique_ptr<Component>::get);
    // Held to the end of the method, so that the component is destroyed after it has left the
    // list.
    const std::unique_ptr<Component> leaving = std::move(*found);
    components.erase(found);
    MarkTreeChanged();
}

void SceneObject::UpdateWorld() const {
    world = {Compose(localPosition, localRotation, localScale), localRotation, localScale};
    if (parent) {
        const WorldPose& above = parent->World();
        world = {above.matrix * world.matrix, above.rotation * localRotation, above.scale * localScale};
    }
    worldStale = false;
}

void SceneObject::Adopt(std::unique_ptr<Component> component, Hooks hooks) {
    Component& added = *components.emplace_back(std::move(component));
    // The order matters: OnCreate may already ask for Object(), and OnEnable comes after OnCreate.
    added.AttachTo(*this);
    MarkTreeChanged();
    Scheduler::Enrol(added, hooks);
    Guarded([&] { added.OnCreate(); });
    added.RefreshLiveness();
}

std::vector<SceneObject*>& SceneObject::Siblings() {
    return parent ? parent->children : roots;
}

void SceneObject::MarkMoved() {
    // With the latest stamp at 40, a moved object with two childless children gives out 41, 42 and
    // 43. While objects move together they share one stamp, and threads do not write the counter.
    poseStamp = sharedStamp != 0 ? sharedStamp : ++latestPoseStamp;
    worldStale = true;
    for (SceneObject* child : children) child->MarkMoved();
}

void SceneObject::MarkTreeChanged() {
    for (SceneObject* object = this; object; object = object->parent) ++object->treeStamp;
}

void SceneObject::RefreshActivity() {
    // The whole branch changes before any component hears of it.
    std::vector<SceneObject*> changed;
    SpreadActivity(changed);
    for (SceneObject* object : changed)
        for (std::size_t i = 0; i < object->components.size(); ++i) object->components[i]->RefreshLiveness();
}

void SceneObject::SpreadActivity(std::vector<SceneObject*>& changed) {
    const bool active = activeSelf && (!parent || parent->activeInHierarchy);
    // An unchanged result cannot change anything below, so the branch is left alone. Activating a
    // child of an inactive parent thus notifies no component.
    if (std::exchange(activeInHierarchy, active) == active) return;
    changed.push_back(this);
    for (SceneObject* child : children) child->SpreadActivity(changed);
}

} // namespace ostravel
