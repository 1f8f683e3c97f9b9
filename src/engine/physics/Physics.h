#pragma once

#include "engine/core/Ray.h"
#include "engine/physics/BoxCollider.h"

#include <optional>
#include <vector>

namespace ostravel {

struct CastHit {
    Collider* collider = nullptr;
    float distance = 0;
    Vec3 point; // of a ray only
    Vec3 normal;
};

/// Exact questions to the collision world. They see every move at once, without a step, and answer in a fixed order.
/// `ignored` leaves one body's own colliders out, which saves most of the work when that body is the one asking.
class Physics {
public:
    static constexpr Vec3 Gravity{0, -9.81f, 0};

    /// The nearest hit. A collider that holds the ray's origin is not hit.
    static std::optional<CastHit> Raycast(const Ray& ray, float maxDistance);
    /// Every hit, nearest first.
    static std::vector<CastHit> RaycastAll(const Ray& ray, float maxDistance);
    static std::vector<Collider*> OverlapBox(const OrientedBox& box, const RigidBody* ignored = nullptr);
    /// Every collider that the moving box meets, nearest first; one that it touches at the start has distance 0.
    static std::vector<CastHit> BoxCastAll(const OrientedBox& box, Vec3 direction, float distance,
                                           const RigidBody* ignored = nullptr);
    /// How deep the box lies in the collider as that now stands, live or not.
    static std::optional<Penetration> Penetrate(const OrientedBox& box, const Collider& other);
    /// Brings all that the queries keep up to date. Until something moves or changes, the queries then write nothing,
    /// and may be asked on several threads at once.
    static void PrepareSharedQueries();

    // For the frame loop.
    static void Reset();
    /// One step of Time::PhysicsStep, then the contact reports.
    static void Step();
    /// Moves interpolated bodies' objects back between their last two poses for drawing, and forward again.
    static void BeginDrawing(float stepFraction);
    static void EndDrawing();
    static int BodyCount();
};

} // namespace ostravel
