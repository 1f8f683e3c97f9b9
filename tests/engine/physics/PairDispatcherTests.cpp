#include "engine/physics/PlainBulletParts.h"
#include "engine/physics/world/PairDispatcher.h"

#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace ostravel {
namespace {

/// A heap of groups of pieces, some far dearer to collide than others, that falls onto the ground through either
/// dispatcher. Two groups that meet make a manifold for each pair of their pieces as those come together, long after
/// the groups' own pair was made, so the dispatcher's order of work could show in the list of manifolds.
struct Rubble : PlainBulletParts {
    explicit Rubble(bool own) {
        btCollisionDispatcher* used = &dispatcher;
        if (own) used = &pairs;
        world = std::make_unique<btDiscreteDynamicsWorld>(used, &broadphase, &solver, &configuration);
        AddBody(*world, 0, btTransform(btQuaternion::getIdentity(), btVector3(0, -1, 0)), ground, 0.6f);
        for (int i = 0; i < 40; ++i) {
            const float angle = 0.7f * static_cast<float>(i);
            stone.addPoint(btVector3(0.2f * std::cos(angle), 0.15f * std::sin(1.3f * angle), 0.2f * std::sin(angle)));
        }
        const btTransform left(btQuaternion::getIdentity(), btVector3(-0.2f, 0, 0));
        const btTransform right(btQuaternion(btVector3(0, 0, 1), 0.3f), btVector3(0.2f, 0.05f, 0));
        bricks.addChildShape(left, &box);
        bricks.addChildShape(right, &box);
        rocks.addChildShape(left, &box);
        rocks.addChildShape(right, &stone);
        pebble.addChildShape(btTransform::getIdentity(), &ball);
        btCollisionShape* groups[] = {&bricks, &rocks, &pebble};
        for (int i = 0; i < 36; ++i) {
            const btVector3 at(0.35f * static_cast<float>(i % 4) - 0.5f, 0.5f + 0.4f * static_cast<float>(i),
                               0.3f * static_cast<float>(i % 3) - 0.3f);
            const btQuaternion tilt(btVector3(0.2f, 1, 0.4f).normalized(), 0.5f * static_cast<float>(i));
            AddBody(*world, 1, btTransform(tilt, at), *groups[i % 3], 0.6f);
        }
    }

    ~Rubble() {
        for (const auto& body : bodies) world->removeRigidBody(body.get());
    }

    PairDispatcher pairs{&configuration};
    btSequentialImpulseConstraintSolver solver;
    std::unique_ptr<btDiscreteDynamicsWorld> world;
    btBoxShape ground{btVector3(3, 1, 3)}, box{btVector3(0.2f, 0.15f, 0.25f)};
    btSphereShape ball{0.2f};
    btConvexHullShape stone;
    btCompoundShape bricks, rocks, pebble;
};

int IndexOf(const Rubble& rubble, const btCollisionObject* body) {
    for (std::size_t i = 0; i < rubble.bodies.size(); ++i)
        if (rubble.bodies[i].get() == body) return static_cast<int>(i);
    return -1;
}

// Whatever order the pairs are worked in, the manifolds come out in Bullet's, and so does the heap.
TEST(PairDispatcherTest, GivesBulletsManifoldsInBulletsOrderToTheBit) {
    Rubble own(true), bullets(false);
    int mostManifolds = 0;
    for (int step = 0; step < 400; ++step) {
        own.world->stepSimulation(1.0f / 120, 0);
        bullets.world->stepSimulation(1.0f / 120, 0);
        const int manifolds = own.pairs.getNumManifolds();
        ASSERT_EQ(manifolds, bullets.dispatcher.getNumManifolds()) << "step " << step;
        mostManifolds = std::max(mostManifolds, manifolds);
        for (int m = 0; m < manifolds; ++m) {
            const btPersistentManifold& a = *own.pairs.getManifoldByIndexInternal(m);
            const btPersistentManifold& b = *bullets.dispatcher.getManifoldByIndexInternal(m);
            ASSERT_EQ(IndexOf(own, a.getBody0()), IndexOf(bullets, b.getBody0())) << "step " << step << ", " << m;
            ASSERT_EQ(IndexOf(own, a.getBody1()), IndexOf(bullets, b.getBody1())) << "step " << step << ", " << m;
            ASSERT_EQ(a.getNumContacts(), b.getNumContacts()) << "step " << step << ", manifold " << m;
        }
        for (std::size_t i = 0; i < own.bodies.size(); ++i) {
            const btRigidBody& a = *own.bodies[i];
            const btRigidBody& b = *bullets.bodies[i];
            ASSERT_TRUE(SameBits(a.getWorldTransform().getOrigin(), b.getWorldTransform().getOrigin()))
                << "step " << step << ", body " << i;
            for (int row = 0; row < 3; ++row)
                ASSERT_TRUE(SameBits(a.getWorldTransform().getBasis()[row], b.getWorldTransform().getBasis()[row]))
                    << "step " << step << ", body " << i;
            ASSERT_TRUE(SameBits(a.getLinearVelocity(), b.getLinearVelocity())) << "step " << step << ", body " << i;
        }
    }
    EXPECT_GT(mostManifolds, 60); // the heap lay piled up, each piece on several others
}

} // namespace
} // namespace ostravel
