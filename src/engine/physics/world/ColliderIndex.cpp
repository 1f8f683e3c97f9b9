/*
 * Sorts colliders into groups, one for each registered body and one for each collider with no such
 * body on or above it, and tabulates the groups' bounds. New and released colliders wait in
 * unplaced until CatchUp gives them a group, updates the stale groups and fills the table again.
 */
#include "engine/physics/world/ColliderIndex.h"

#include "engine/physics/RigidBody.h"

namespace ostravel {
namespace {

/// The group of the nearest body on the object or above it.
ColliderGroup* BodyGroupOver(const SceneObject& object) {
    const auto* body = object.Get<RigidBody>();
    if (body && body->Group()) return body->Group();
    return object.Parent() ? BodyGroupOver(*object.Parent()) : nullptr;
}

} // namespace

ColliderIndex& ColliderIndex::Shared() {
    static ColliderIndex index;
    return index;
}

void ColliderIndex::Add(Collider& collider) {
    unplaced.push_back(&collider);
    changed = true;
}

void ColliderIndex::Remove(Collider& collider) {
    // Unplace puts a placed collider on the waiting list, so the erase has to come after it.
    Unplace(collider);
    std::erase(unplaced, &collider);
}

ColliderGroup& ColliderIndex::AddBody(RigidBody& body) {
    Refresh(); // older scenery gets the earlier place, whether or not a query has come between
    // ReleaseStrays passes over groups that are not stale, so these are marked for it to find the
    // colliders that now belong to the new body.
    for (const Collider* collider : body.Object().GetAllInTree<Collider>())
        if (collider->Group()) collider->Group()->MarkChanged();
    changed = true;
    return *groups.emplace_back(std::make_unique<ColliderGroup>(body.Object(), &body));
}

void ColliderIndex::RemoveGroup(ColliderGroup& group) {
    for (Collider* collider : group.Colliders()) {
        collider->SetGroup(nullptr);
        unplaced.push_back(collider);
    }
    std::erase_if(groups, [&](const auto& other) { return other.get() == &group; });
    changed = true;
}

void ColliderIndex::MarkChanged(ColliderGroup& group) {
    group.MarkChanged();
    changed = true;
}

void ColliderIndex::Carry(ColliderGroup& group, const RigidFrame& target) {
    group.Carry(target);
    changed = true;
}

void ColliderIndex::CatchUp() {
    seenStamp = SceneObject::LatestPoseStamp();
    if (!changed && std::ranges::none_of(groups, &ColliderGroup::IsStale)) return;

    // Strays join unplaced here, so this comes before placing. Both come before Update, which
    // needs each member to lie under its group's root.
    ReleaseStrays();
    for (Collider* collider : unplaced) Place(*collider);
    unplaced.clear();
    for (const auto& group : groups)
        if (group->IsStale()) group->Update();
    TabulateBounds();
    changed = false;
}

void ColliderIndex::ReleaseStrays() {
    std::vector<Collider*> strays;
    for (const auto& group : groups) {
        if (!group->IsStale()) continue;
        const ColliderGroup* expected = group->Body() ? group.get() : nullptr;
        for (Collider* collider : group->Colliders())
            if (BodyGroupOver(collider->Object()) != expected) strays.push_back(collider);
    }
    // Unplacing can erase a scenery group, so it waits until the loop over groups has ended.
    for (Collider* stray : strays) Unplace(*stray);
}

void ColliderIndex::Place(Collider& collider) {
    ColliderGroup* group = BodyGroupOver(collider.Object());
    if (!group) group = groups.emplace_back(std::make_unique<ColliderGroup>(collider.Object(), nullptr)).get();
    group->Add(collider);
}

void ColliderIndex::Unplace(Collider& collider) {
    ColliderGroup* group = collider.Group();
    if (!group) return;
    // This empties a scenery group, which holds one collider, so RemoveGroup finds nothing to
    // queue and Add below queues the collider just once.
    group->Remove(collider);
    if (!group->Body()) RemoveGroup(*group);
    Add(collider);
}

// Entries keep the order of groups, so a group without pieces still takes one: if the second of
// three is empty, the third stays third.
void ColliderIndex::TabulateBounds() {
    groupBounds.Clear();
    for (const auto& group : groups) {
        if (group->Pieces().empty())
            groupBounds.AddVacancy();
        else
            groupBounds.Add(group->WorldBounds());
    }
}

} // namespace ostravel
