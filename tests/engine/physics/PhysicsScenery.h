#pragma once

#include "engine/core/SubtractiveRandom.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"

#include <gmock/gmock.h>

namespace ostravel {

MATCHER_P2(LiesWithin, tolerance, expected, "is near " + ToString(expected, 4)) {
    *result_listener << ToString(arg, 4);
    return Distance(arg, expected) <= tolerance;
}

/// Things to fill a physics test with.
struct PhysicsScenery {
    static constexpr float BowlRadius = 4; // of its floor
    static constexpr float RimSize = 0.4f; // as high as it is wide

    static BoxCollider& Block(Vec3 position, Vec3 size = Vec3(1), Quat rotation = {});
    /// Its top is at height 0.
    static BoxCollider& Floor();
    /// A unit cube that falls.
    static RigidBody& Crate(Vec3 position, const BodySettings& settings = {});
    /// A twelve-sided floor at height 0 with a sloping rim, and the middle of a side along each axis.
    static MeshCollider& Bowl(PhysicsMaterialRef material = nullptr);
    /// A shell with two handles and four wheels, tuned as the game's bags are.
    static RigidBody& Suitcase(Vec3 position, Quat rotation, const PhysicsMaterialRef& material = nullptr);

    /// Each component is within `reach` of 0.
    static Vec3 Scatter(SubtractiveRandom& random, float reach);
    /// How deep the body lies in anything else.
    static float DeepestOverlap(const RigidBody& body);
};

} // namespace ostravel
