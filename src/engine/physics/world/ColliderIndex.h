#pragma once

#include "engine/physics/world/ColliderGroup.h"

#include <atomic>
#include <memory>
#include <vector>

namespace ostravel {

/// Every collider there is, sorted into groups. Changes are only noted as they happen; Refresh works them in.
class ColliderIndex {
public:
    static ColliderIndex& Shared();

    void Add(Collider& collider);
    void Remove(Collider& collider);
    ColliderGroup& AddBody(RigidBody& body);
    /// Its colliders fall to the next body above, or become scenery.
    void RemoveGroup(ColliderGroup& group);
    void MarkChanged(ColliderGroup& group);
    /// Moves a group on behalf of the simulation. Groups may be carried on several threads at once, each by one, while
    /// their objects move together.
    void Carry(ColliderGroup& group, const RigidFrame& target);

    /// Next to free when no object has moved since the last call.
    void Refresh() {
        if (changed || seenStamp != SceneObject::LatestPoseStamp()) CatchUp();
    }

    /// Oldest first.
    const std::vector<std::unique_ptr<ColliderGroup>>& Groups() const { return groups; }
    /// One entry for each group.
    const BoundsTable& GroupBounds() const { return groupBounds; }

private:
    void CatchUp();
    void ReleaseStrays();
    void Place(Collider& collider);
    void Unplace(Collider& collider);
    void TabulateBounds();

    std::vector<std::unique_ptr<ColliderGroup>> groups;
    std::vector<Collider*> unplaced;
    BoundsTable groupBounds;
    std::uint64_t seenStamp = 0;
    std::atomic<bool> changed = false;
};

} // namespace ostravel
