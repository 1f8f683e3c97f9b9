#include "pilot/heap/BoxSweep.h"

#include <fmt/format.h>

namespace ostravel {
namespace {

constexpr float Negligible = 1e-4f;
constexpr float TouchDepth = 0.002f; // up to this, two shapes only touch
constexpr float TouchProbe = 0.025f;
constexpr float TouchStep = 0.02f;
constexpr float GrazeDepth = 0.006f; // how far a box may scrape into what it is in contact with
constexpr float GrazeCosine = -0.05f;
constexpr float GrazeStep = 0.004f;

using Axes = std::array<Vec3, 3>;

Axes AxesOf(const OrientedBox& box) {
    return {box.rotation * Right, box.rotation * Up, box.rotation * Forward};
}

float Reach(const Axes& axes, Vec3 halfExtents, Vec3 along) {
    return halfExtents.x * std::abs(Dot(axes[0], along)) + halfExtents.y * std::abs(Dot(axes[1], along)) +
           halfExtents.z * std::abs(Dot(axes[2], along));
}

/// The share of a move during which two boxes overlap on every axis seen so far.
struct Overlap {
    float enter = 0;
    float exit = 1;

    /// False once nothing is left of it.
    bool Narrow(float offset, float reach, float speed) {
        if (std::abs(speed) < 1e-8f) return reach > std::abs(offset);
        const float first = (-reach - offset) / speed;
        const float second = (reach - offset) / speed;
        enter = std::max(enter, std::min(first, second));
        exit = std::min(exit, std::max(first, second));
        return exit > enter + 1e-7f;
    }
};

/// Scenery, which no push can move: the floor, the rim, a lane's foot.
bool IsFixed(const Collider& collider) {
    const RigidBody* body = collider.Body();
    return !PilotBag::OwnerOf(collider) && !(body && body->IsDynamic());
}

std::string OwnerId(const Collider& collider) {
    const PilotBag* owner = PilotBag::OwnerOf(collider);
    return owner ? std::to_string(owner->Id) : std::string();
}

} // namespace

BoxSweep::BoxSweep(const PilotBag& bag, const BoxCollider& shape, Vec3 from, Vec3 to,
                   std::span<const PilotBag* const> passable)
    : bag(bag), passable(passable), start(shape.WorldBox()), movement(to - from), length(Length(movement)) {
    start.center += from - bag.Position();
}

const Collider* BoxSweep::Blocker() const {
    if (length < Negligible) return nullptr;
    // The cast also finds what the box overlaps at the start, so that needs no query of its own. Its hits come nearest
    // first: anything met on the way, which blocks outright, is last, and cheaper to see than whether the box may
    // leave what it touches.
    const auto hits = Cast(movement / length);
    if (!hits.empty() && hits.back().distance > Negligible)
        return std::ranges::find_if(hits, [](const CastHit& hit) { return hit.distance > Negligible; })->collider;
    const auto held = std::ranges::find_if(hits, [this](const CastHit& hit) { return !CanSetOutFrom(*hit.collider); });
    return held == hits.end() ? nullptr : held->collider;
}

bool BoxSweep::CanSetOutFrom(const Collider& other) const {
    if (const auto contact = Physics::Penetrate(start, other)) return CanLeaveContact(other, *contact);
    if (bag.ConservativeTouchSweep) return !EntersTouchingCollider(other);
    return DepthAfter(ClampLength(movement, TouchProbe), other) <= TouchDepth;
}

bool BoxSweep::CanLeaveContact(const Collider& other, const Penetration& contact) const {
    const float outward = Dot(contact.direction, Normalized(movement));
    if (outward < -Negligible)
        return contact.depth <= GrazeDepth && outward >= GrazeCosine && !EverDeeperThan(GrazeDepth, other, GrazeStep);
    // A bag deep in a neighbour stays until the neighbour gives way. Scenery never does, so a bag that has sunk into
    // it may still slide along it, though never deeper, or it could not be moved again.
    if (contact.depth > ContactTolerance && outward <= Negligible && !IsFixed(other)) return false;
    return DepthAfter(movement, other) <= contact.depth + Negligible;
}

bool BoxSweep::EntersTouchingCollider(const Collider& other) const {
    if (const auto* box = dynamic_cast<const BoxCollider*>(&other)) return EntersBox(box->WorldBox());
    return EverDeeperThan(TouchDepth, other, TouchStep);
}

bool BoxSweep::EntersBox(const OrientedBox& other) const {
    const Axes mine = AxesOf(start);
    const Axes theirs = AxesOf(other);
    Overlap overlap;
    const auto overlapsAlong = [&](Vec3 axis) {
        const float reach = Reach(mine, start.halfExtents, axis) + Reach(theirs, other.halfExtents, axis) - TouchDepth;
        return overlap.Narrow(Dot(start.center - other.center, axis), reach, Dot(movement, axis));
    };
    if (!std::ranges::all_of(mine, overlapsAlong) || !std::ranges::all_of(theirs, overlapsAlong)) return false;
    for (const Vec3& a : mine)
        for (const Vec3& b : theirs)
            if (const Vec3 axis = Cross(a, b); SquaredLength(axis) >= 1e-8f && !overlapsAlong(Normalized(axis)))
                return false;
    return true;
}

bool BoxSweep::EverDeeperThan(float depth, const Collider& other, float stepLength) const {
    const int steps = std::max(1, CeilToInt(length / stepLength));
    for (int step = 1; step <= steps; ++step)
        if (DepthAfter(movement * (static_cast<float>(step) / steps), other) > depth) return true;
    return false;
}

bool BoxSweep::IsPassable(const Collider& other) const {
    if (passable.empty()) return false;
    const PilotBag* owner = PilotBag::OwnerOf(other);
    return owner && std::ranges::find(passable, owner) != passable.end();
}

std::vector<CastHit> BoxSweep::Cast(Vec3 direction) const {
    auto hits = Physics::BoxCastAll(start, direction, length, bag.Body);
    std::erase_if(hits, [this](const CastHit& hit) { return IsPassable(*hit.collider); });
    return hits;
}

float BoxSweep::DepthAfter(Vec3 offset, const Collider& other) const {
    const auto contact = Physics::Penetrate({start.center + offset, start.halfExtents, start.rotation}, other);
    return contact ? contact->depth : 0;
}

std::string BoxSweep::Describe() const {
    std::string text;
    for (const Collider* other : Physics::OverlapBox(start, bag.Body))
        if (const auto contact = IsPassable(*other) ? std::nullopt : Physics::Penetrate(start, *other))
            text += fmt::format(" overlap={}/owner{} depth={:.6f} normal={}", other->Object().Name(), OwnerId(*other),
                                contact->depth, ToString(contact->direction));
    for (const CastHit& hit : Cast(Normalized(movement)))
        text += fmt::format(" cast={}/owner{} distance={:.6f}", hit.collider->Object().Name(), OwnerId(*hit.collider),
                            hit.distance);
    return text;
}

} // namespace ostravel
