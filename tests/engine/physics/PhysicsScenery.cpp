/*
 * Builds the objects that the physics tests share, and offers two helpers for random points and
 * for measuring overlap. Each builder creates scene objects in the running scene and returns a
 * reference to a component on them, from which a test reaches the object itself. The builders
 * stack up: the floor and the crate are made from the block, which puts its size into the collider
 * and leaves the object's scale alone.
 */
#include "engine/physics/PhysicsScenery.h"

#include "engine/render/Mesh.h"

namespace ostravel {

BoxCollider& PhysicsScenery::Block(Vec3 position, Vec3 size, Quat rotation) {
    SceneObject& object = SceneObject::Create("Block");
    object.SetPose(position, rotation);
    return object.Add<BoxCollider>(size);
}

BoxCollider& PhysicsScenery::Floor() {
    return Block(Down * 0.5f, {40, 1, 40});
}

RigidBody& PhysicsScenery::Crate(Vec3 position, const BodySettings& settings) {
    return Block(position).Object().Add<RigidBody>(settings);
}

MeshCollider& PhysicsScenery::Bowl(PhysicsMaterialRef material) {
    constexpr std::uint32_t Sides = 12;
    constexpr float Turn = 360.0f / Sides;
    std::vector<Vertex> vertices;
    for (const float rise : {0.0f, RimSize}) {
        // The radius is measured to the middle of a side, so a corner lies further out: 4 / cos
        // 15° is about 4.14. Adding the rise to both height and radius slopes the rim at 45
        // degrees.
        const Vec3 corner(0, rise, (BowlRadius + rise) / std::cos(Radians(Turn / 2)));
        // The half step puts corners at 15, 45, 75 degrees and so on, which leaves the middle of a
        // side on each axis. Floor corners get indices 0 to 11, those of the rim's top 12 to 23.
        for (std::uint32_t i = 0; i < Sides; ++i) vertices.push_back({Euler(0, (i + 0.5f) * Turn, 0) * corner});
    }
    Mesh::Indices triangles;
    for (std::uint32_t i = 0; i < Sides; ++i) {
        const std::uint32_t next = (i + 1) % Sides;
        // The floor is a fan around corner 0, so it needs a triangle only from the third corner
        // on: (0, 1, 2) to (0, 10, 11).
        if (i >= 2) triangles.insert(triangles.end(), {0, i - 1, i});
        // Two triangles make the rim's panel for this side; the last side wraps round to corner 0.
        triangles.insert(triangles.end(), {i, Sides + i, Sides + next, i, Sides + next, next});
    }
    return SceneObject::Create("Bowl").Add<MeshCollider>(Mesh::Create("Bowl", vertices, triangles),
                                                         MeshCollider::Form::Surface, std::move(material));
}

RigidBody& PhysicsScenery::Suitcase(Vec3 position, Quat rotation, const PhysicsMaterialRef& material) {
    SceneObject& suitcase = SceneObject::Create("Suitcase");
    suitcase.SetPose(position, rotation);
    // The sizes and places below are multiplied by this, handles and wheels included: the shell
    // comes out 1.2 by 1.65 by 0.725.
    suitcase.SetLocalScale(2.5f);
    suitcase.Add<BoxCollider>(Vec3(0.48f, 0.66f, 0.29f), Vec3(), material);
    const auto addPart = [&](Vec3 center, Vec3 size, float roll) {
        SceneObject& part = suitcase.CreateChild("Part");
        part.SetLocalPosition(center);
        part.SetLocalRotation(Euler(0, 0, roll));
        part.Add<BoxCollider>(size, Vec3(), material);
    };
    addPart({0, 0.365f, 0}, {0.1f, 0.018f, 0.02f}, 0);
    // The roll of 90 degrees stands the long side of this handle upright against the side of the
    // shell.
    addPart({0.273f, 0, 0}, {0.1f, 0.017f, 0.017f}, 90);
    for (const float x : {-0.17f, 0.17f})
        for (const float z : {-0.09f, 0.09f}) addPart({x, -0.355f, z}, {0.056f, 0.062f, 0.05f}, 0);
    return suitcase.Add<RigidBody>(BodySettings{.mass = 5,
                                                .linearDamping = 1.6f,
                                                .angularDamping = 4.2f,
                                                .maxLinearSpeed = 3.5f,
                                                .maxAngularSpeed = 1.6f,
                                                .maxDepenetrationSpeed = 1.8f,
                                                .sleepThreshold = 0.015f,
                                                .solverIterations = 12,
                                                .solverVelocityIterations = 5});
}

Vec3 PhysicsScenery::Scatter(SubtractiveRandom& random, float reach) {
    Vec3 point;
    // Takes three draws, in the order x, y, z. With a reach of 2, a draw of 0.75 gives 1.
    for (int axis = 0; axis < 3; ++axis) point[axis] = Lerp(-reach, reach, static_cast<float>(random.NextDouble()));
    return point;
}

// Tests each box of the body against what it overlaps, leaving out the body's own colliders, and
// keeps the largest depth. The result is 0 when nothing is touched.
float PhysicsScenery::DeepestOverlap(const RigidBody& body) {
    float deepest = 0;
    for (const BoxCollider* part : body.Object().GetAllInTree<BoxCollider>())
        for (const Collider* other : Physics::OverlapBox(part->WorldBox(), &body))
            deepest = std::max(deepest, Physics::Penetrate(part->WorldBox(), *other).value_or(Penetration()).depth);
    return deepest;
}

} // namespace ostravel
