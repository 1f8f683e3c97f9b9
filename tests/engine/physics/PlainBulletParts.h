#pragma once

#include <btBulletDynamicsCommon.h>

#include <array>
#include <bit>
#include <cstddef>
#include <memory>
#include <vector>

namespace ostravel {

/// What a world of Bullet's own is made of, with the bodies in it, for tests that hold the engine's parts against
/// Bullet's. A base of the test's world, so that all of it is there before the world and still there after it.
struct PlainBulletParts {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    std::vector<std::unique_ptr<btRigidBody>> bodies;

    /// A body of that mass, or a fixed one without, put into the world and kept.
    btRigidBody& AddBody(btDynamicsWorld& world, float mass, const btTransform& place, btCollisionShape& shape,
                         float friction) {
        btVector3 inertia(0, 0, 0);
        if (mass > 0) shape.calculateLocalInertia(mass, inertia);
        btRigidBody::btRigidBodyConstructionInfo made(mass, nullptr, &shape, inertia);
        made.m_startWorldTransform = place;
        made.m_friction = friction;
        bodies.push_back(std::make_unique<btRigidBody>(made));
        world.addRigidBody(bodies.back().get());
        return *bodies.back();
    }
};

template <class T>
bool SameBits(const T& a, const T& b) {
    return std::bit_cast<std::array<std::byte, sizeof(T)>>(a) == std::bit_cast<std::array<std::byte, sizeof(T)>>(b);
}

} // namespace ostravel
