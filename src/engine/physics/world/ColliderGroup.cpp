/*
 * Holds the colliders of one body, or one piece of scenery, as convex pieces in the root object's
 * frame, and rebuilds those pieces only when a member's shape or its placement under the root
 * differs. IsStale compares pose stamps, Update takes in whatever differs, and Carry moves the
 * root while leaving the pieces as they are. The last two end by storing fresh stamps, so a move
 * already taken in is not reported again.
 */
#include "engine/physics/world/ColliderGroup.h"

#include <utility>

namespace ostravel {

void ColliderGroup::Add(Collider& collider) {
    members.push_back({&collider, &collider.Object()});
    collider.SetGroup(this);
    changed = true;
    membersLookedAt = 0;
}

void ColliderGroup::Remove(Collider& collider) {
    std::erase_if(members, [&](const Member& member) { return member.collider == &collider; });
    collider.SetGroup(nullptr);
    changed = lostMember = true;
    membersLookedAt = 0;
}

std::vector<Collider*> ColliderGroup::Colliders() const {
    std::vector<Collider*> colliders;
    colliders.reserve(members.size());
    for (const Member& member : members) colliders.push_back(member.collider);
    return colliders;
}

bool ColliderGroup::IsStale() const {
    if (changed || rootStamp != root.PoseStamp()) return true;
    const std::uint64_t latest = SceneObject::LatestPoseStamp();
    if (membersLookedAt != latest) {
        const auto hasMoved = [](const Member& member) { return member.poseStamp != member.object->PoseStamp(); };
        membersMoved = std::ranges::any_of(members, hasMoved);
        membersLookedAt = latest;
    }
    return membersMoved;
}

void ColliderGroup::Update() {
    // The members left after a removal may all compare unchanged, so only this flag tells that
    // pieces have to go.
    bool reshaped = std::exchange(lostMember, false);
    for (Member& member : members) reshaped |= UpdateMember(member);
    if (reshaped) RebuildPieces();

    const RigidFrame before = frame;
    // Follows the rebuild because the world bounds are made from localBounds.
    ReadFrame();
    if (frame != before) ++placementRevision;
    OverlookMoves();
    changed = false;
}

void ColliderGroup::Carry(const RigidFrame& target) {
    root.SetPose(target.position, target.rotation);
    ReadFrame();
    OverlookMoves();
}

void ColliderGroup::OverlookMoves() {
    rootStamp = root.PoseStamp();
    for (Member& member : members) member.poseStamp = member.object->PoseStamp();
    // Drops the remembered answer, as a membersMoved found true before the stamps were retaken
    // would otherwise stand until some object moves.
    membersLookedAt = 0;
}

// Made of local values alone, so that it stays the same to the last bit when the whole group moves.
ShapePlacement ColliderGroup::PlacementOf(const SceneObject& object) const {
    // The root gives its scale alone, since frame holds its position and rotation. Other objects
    // must lie below the root, the only place where the climb ends.
    if (&object == &root) return {{}, {}, root.WorldScale()};
    const ShapePlacement parent = PlacementOf(*object.Parent());
    return {parent.Apply(object.LocalPosition()), parent.rotation * object.LocalRotation(),
            parent.scale * object.LocalScale()};
}

bool ColliderGroup::UpdateMember(Member& member) const {
    const ShapePlacement placement = PlacementOf(*member.object);
    const bool differs = member.revision != member.collider->Revision() || member.placement != placement;
    member.revision = member.collider->Revision();
    member.placement = placement;
    return differs;
}

void ColliderGroup::RebuildPieces() {
    pieces.clear();
    for (const Member& member : members) {
        if (!member.collider->IsLive()) continue;
        for (ConvexSolid& solid : member.collider->Solids(member.placement))
            pieces.push_back({member.collider, std::move(solid)});
    }

    pieceBounds.Clear();
    localBounds = pieces.empty() ? Bounds() : pieces.front().solid.Envelope();
    Vec3 moment;
    float volume = 0;
    for (const Piece& piece : pieces) {
        pieceBounds.Add(piece.solid.Envelope());
        localBounds.Enclose(piece.solid.Envelope());
        const AxisBox bulk = piece.solid.Bulk();
        moment += bulk.center * bulk.Volume();
        volume += bulk.Volume();
    }
    // Volumes 1 and 3 centred at x = 0 and x = 4 give 12 / 4 = 3. Where pieces overlap, the shared
    // space counts twice.
    centerOfMass = volume > 0 ? moment / volume : localBounds.center;
    ++shapeRevision;
}

void ColliderGroup::ReadFrame() {
    frame = {root.Position(), root.Rotation()};
    axes = glm::mat3_cast(frame.rotation);
    // Encloses the turned local box, not each turned piece, so it can be larger than the pieces
    // need.
    worldBounds = AxisBox{frame.position + axes * localBounds.center, localBounds.extents, axes}.Envelope();
}

} // namespace ostravel
