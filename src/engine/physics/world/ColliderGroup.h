#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/geometry/BoundsTable.h"
#include "engine/physics/geometry/ConvexSolid.h"
#include "engine/physics/geometry/RigidFrame.h"
#include "engine/physics/geometry/ShapePlacement.h"

#include <vector>

namespace ostravel {

/// Colliders that move as one: all those of a body, or a single piece of scenery. Their solids are kept in the
/// group's own frame, so a move costs the same however many there are.
class ColliderGroup final : public Tracked {
public:
    /// A convex part of a live collider.
    struct Piece {
        Collider* collider;
        ConvexSolid solid;
    };

    ColliderGroup(SceneObject& root, RigidBody* body) : root(root), body(body) {}

    SceneObject& Root() const { return root; }
    /// None for scenery.
    RigidBody* Body() const { return body; }
    /// The pieces of one collider lie side by side.
    const std::vector<Piece>& Pieces() const { return pieces; }
    const BoundsTable& PieceBounds() const { return pieceBounds; }
    const RigidFrame& Frame() const { return frame; }
    /// The frame's rotation.
    const glm::mat3& Axes() const { return axes; }
    const Bounds& WorldBounds() const { return worldBounds; }
    /// In its own frame, for pieces of even density.
    Vec3 CenterOfMass() const { return centerOfMass; }
    /// Rises when its pieces change.
    int ShapeRevision() const { return shapeRevision; }
    /// Rises when something other than the simulation moves it.
    int PlacementRevision() const { return placementRevision; }

    void Add(Collider& collider);
    void Remove(Collider& collider);
    std::vector<Collider*> Colliders() const;

    void MarkChanged() { changed = true; }
    bool IsStale() const;
    /// Catches up with its objects and colliders.
    void Update();
    /// Moves an up-to-date group, with its object, and leaves it up to date.
    void Carry(const RigidFrame& target);
    /// Takes no notice of what has moved its objects since it was last up to date.
    void OverlookMoves();

private:
    struct Member {
        Collider* collider;
        const SceneObject* object;
        std::uint64_t poseStamp = 0;
        int revision = -1;
        ShapePlacement placement;
    };

    ShapePlacement PlacementOf(const SceneObject& object) const;
    /// True when the member's pieces are out of date.
    bool UpdateMember(Member& member) const;
    void RebuildPieces();
    void ReadFrame();

    SceneObject& root;
    RigidBody* body;
    std::vector<Member> members;
    std::uint64_t rootStamp = 0;
    bool changed = true;
    bool lostMember = false;
    // Whether a member had moved, as last looked up, and the latest pose stamp then: until an object moves again, the
    // answer stands.
    mutable std::uint64_t membersLookedAt = 0;
    mutable bool membersMoved = false;

    std::vector<Piece> pieces;
    BoundsTable pieceBounds;
    Bounds localBounds;
    Vec3 centerOfMass;
    int shapeRevision = 0;

    RigidFrame frame;
    glm::mat3 axes;
    Bounds worldBounds;
    int placementRevision = 0;
};

} // namespace ostravel
