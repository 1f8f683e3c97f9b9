#include "engine/physics/Physics.h"

#include "engine/physics/world/ColliderIndex.h"
#include "engine/physics/world/Dynamics.h"

namespace ostravel {
namespace {

using Piece = ColliderGroup::Piece;
using Impact = ConvexSolid::Impact;

/// A box on a straight path. A ray is one without size, and an overlap test one that goes nowhere.
struct Probe {
    AxisBox box;
    Vec3 direction;

    Probe Within(const ColliderGroup& group) const {
        const glm::mat3 inward = glm::transpose(group.Axes());
        return {{inward * (box.center - group.Frame().position), box.halfExtents, inward * box.axes},
                inward * direction};
    }
};

/// Offers `visit` each piece that the probe may meet, with its group and the probe in that group's frame. The visitor
/// may shorten `distance`.
template <class Visit>
void ForEachCandidate(const Probe& probe, const float& distance, const RigidBody* ignored, Visit visit) {
    ColliderIndex& index = ColliderIndex::Shared();
    index.Refresh();
    index.GroupBounds().Sweep(probe.box.Envelope(), probe.direction, distance, [&](std::size_t groupIndex) {
        const ColliderGroup& group = *index.Groups()[groupIndex];
        if (ignored && group.Body() == ignored) return;
        const Probe local = probe.Within(group);
        group.PieceBounds().Sweep(local.box.Envelope(), local.direction, distance,
                                  [&](std::size_t pieceIndex) { visit(group, group.Pieces()[pieceIndex], local); });
    });
}

/// The ray in the group's frame.
Ray Within(const Ray& ray, const ColliderGroup& group) {
    const glm::mat3 inward = glm::transpose(group.Axes());
    return {inward * (ray.origin - group.Frame().position), inward * ray.direction};
}

/// Offers `visit` each piece of the group that the ray may meet, with the ray in the group's frame. A ray needs neither
/// a turned box nor its envelope there.
template <class Visit>
void ForEachRayPiece(const Ray& ray, const ColliderGroup& group, const float& distance, Visit visit) {
    const Ray local = Within(ray, group);
    group.PieceBounds().Sweep({local.origin, {}}, local.direction, distance,
                              [&](std::size_t pieceIndex) { visit(group.Pieces()[pieceIndex], local); });
}

/// The same over every group.
template <class Visit>
void ForEachRayCandidate(const Ray& ray, const float& distance, Visit visit) {
    ColliderIndex& index = ColliderIndex::Shared();
    index.Refresh();
    index.GroupBounds().Sweep({ray.origin, {}}, ray.direction, distance, [&](std::size_t groupIndex) {
        const ColliderGroup& group = *index.Groups()[groupIndex];
        ForEachRayPiece(ray, group, distance,
                        [&](const Piece& piece, const Ray& local) { visit(group, piece, local); });
    });
}

CastHit HitOn(const ColliderGroup& group, const Piece& piece, const Impact& impact) {
    return {piece.collider, impact.distance, {}, group.Axes() * impact.normal};
}

/// Calls `take` for the ray's hit on each piece.
template <class Take>
void ForEachRayHit(const Ray& ray, const float& distance, Take take) {
    const auto cast = [&](const ColliderGroup& group, const Piece& piece, const Ray& local) {
        const auto impact = piece.solid.Cast(local, distance);
        if (!impact) return;
        CastHit hit = HitOn(group, piece, *impact);
        hit.point = ray.At(hit.distance);
        take(hit);
    };
    ForEachRayCandidate(ray, distance, cast);
}

/// Of the hits on one collider's pieces, which come in a row, only the nearest is kept.
void AddHit(std::vector<CastHit>& hits, const CastHit& hit) {
    if (hits.empty() || hits.back().collider != hit.collider)
        hits.push_back(hit);
    else if (hit.distance < hits.back().distance)
        hits.back() = hit;
}

void SortNearestFirst(std::vector<CastHit>& hits) {
    std::ranges::sort(
        hits, {}, [](const CastHit& hit) { return std::pair(hit.distance, hit.collider->TrackedIdentity().serial); });
}

} // namespace

// Groups are searched nearest first, and the search ends at the first that lies beyond the nearest hit: a ray from the
// camera into the heap would otherwise look into every bag behind the one it meets. A tie goes to the older group, as
// it would if they were searched in order.
std::optional<CastHit> Physics::Raycast(const Ray& ray, float maxDistance) {
    ColliderIndex& index = ColliderIndex::Shared();
    index.Refresh();
    thread_local std::vector<std::pair<float, std::size_t>> groups; // how far to each, and which
    groups.clear();
    index.GroupBounds().Sweep({ray.origin, {}}, ray.direction, maxDistance,
                              [](std::size_t group, float entry) { groups.emplace_back(entry, group); });
    std::ranges::sort(groups);

    std::optional<CastHit> nearest;
    std::size_t nearestGroup = 0;
    for (const auto& [entry, groupIndex] : groups) {
        if (entry > maxDistance) break;
        const ColliderGroup& group = *index.Groups()[groupIndex];
        ForEachRayPiece(ray, group, maxDistance, [&](const Piece& piece, const Ray& local) {
            const auto impact = piece.solid.Cast(local, maxDistance);
            if (!impact) return;
            const bool nearer =
                impact->distance < maxDistance || (impact->distance == maxDistance && groupIndex < nearestGroup);
            if (nearest && !nearer) return;
            nearest = HitOn(group, piece, *impact);
            nearest->point = ray.At(impact->distance);
            nearestGroup = groupIndex;
            maxDistance = impact->distance;
        });
    }
    return nearest;
}

std::vector<CastHit> Physics::RaycastAll(const Ray& ray, float maxDistance) {
    std::vector<CastHit> hits;
    ForEachRayHit(ray, maxDistance, [&](const CastHit& hit) { AddHit(hits, hit); });
    SortNearestFirst(hits);
    return hits;
}

std::vector<Collider*> Physics::OverlapBox(const OrientedBox& box, const RigidBody* ignored) {
    std::vector<Collider*> found;
    ForEachCandidate({AxisBox::Of(box)}, 0, ignored, [&](const ColliderGroup&, const Piece& piece, const Probe& local) {
        const bool known = !found.empty() && found.back() == piece.collider;
        if (!known && piece.solid.Overlaps(local.box)) found.push_back(piece.collider);
    });
    return found;
}

std::vector<CastHit> Physics::BoxCastAll(const OrientedBox& box, Vec3 direction, float distance,
                                         const RigidBody* ignored) {
    std::vector<CastHit> hits;
    const auto cast = [&](const ColliderGroup& group, const Piece& piece, const Probe& local) {
        if (const auto impact = piece.solid.Cast(local.box, local.direction, distance))
            AddHit(hits, HitOn(group, piece, *impact));
    };
    ForEachCandidate({AxisBox::Of(box), Normalized(direction)}, distance, ignored, cast);
    SortNearestFirst(hits);
    return hits;
}

std::optional<Penetration> Physics::Penetrate(const OrientedBox& box, const Collider& other) {
    return other.PenetrationOf(box);
}

void Physics::PrepareSharedQueries() {
    ColliderIndex& index = ColliderIndex::Shared();
    index.Refresh();
    for (const auto& group : index.Groups())
        for (const Collider* collider : group->Colliders()) collider->CachePlace();
}

void Physics::Reset() {
    Dynamics::Shared().Reset();
}

void Physics::Step() {
    Dynamics::Shared().Step();
}

void Physics::BeginDrawing(float stepFraction) {
    Dynamics::Shared().BeginDrawing(stepFraction);
}

void Physics::EndDrawing() {
    Dynamics::Shared().EndDrawing();
}

int Physics::BodyCount() {
    const auto isBody = [](const auto& group) { return group->Body() != nullptr; };
    return static_cast<int>(std::ranges::count_if(ColliderIndex::Shared().Groups(), isBody));
}

} // namespace ostravel
