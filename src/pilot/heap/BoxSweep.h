#pragma once

#include "engine/physics/Physics.h"
#include "pilot/heap/PilotBag.h"

#include <span>
#include <string>

namespace ostravel {

/// The straight move of one of a bag's boxes, and the rules for what it already touches as it sets out.
class BoxSweep {
public:
    /// A deeper contact with another bag holds the box fast unless it moves out of it.
    static constexpr float ContactTolerance = 0.018f;

    /// `from` and `to` are positions of the bag. The box goes through the other bags that are `passable`.
    BoxSweep(const PilotBag& bag, const BoxCollider& shape, Vec3 from, Vec3 to,
             std::span<const PilotBag* const> passable = {});

    /// What keeps the box from the move: the first thing in its way, else the first contact that it may not leave;
    /// none when the move is clear.
    const Collider* Blocker() const;
    /// What it overlaps at the start and what it meets on the way.
    std::string Describe() const;

private:
    /// What the box touches or overlaps as it sets out lets it go.
    bool CanSetOutFrom(const Collider& other) const;
    bool CanLeaveContact(const Collider& other, const Penetration& contact) const;
    bool EntersTouchingCollider(const Collider& other) const;
    bool EntersBox(const OrientedBox& other) const;
    bool EverDeeperThan(float depth, const Collider& other, float stepLength) const;
    float DepthAfter(Vec3 offset, const Collider& other) const;
    bool IsPassable(const Collider& other) const;
    /// Nearest first, without what the box may go through.
    std::vector<CastHit> Cast(Vec3 direction) const;

    const PilotBag& bag;
    std::span<const PilotBag* const> passable;
    OrientedBox start;
    Vec3 movement;
    float length;
};

} // namespace ostravel
