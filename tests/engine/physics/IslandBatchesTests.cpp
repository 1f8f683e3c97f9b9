#include "engine/physics/PlainBulletParts.h"
#include "engine/physics/world/IslandBatches.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace ostravel {
namespace {

/// Bullet's solver, noting the bodies and manifolds of each group it is given.
class NotingSolver final : public btSequentialImpulseConstraintSolver {
public:
    btScalar solveGroup(btCollisionObject** bodies, int bodyCount, btPersistentManifold** manifolds, int manifoldCount,
                        btTypedConstraint** constraints, int constraintCount, const btContactSolverInfo& info,
                        btIDebugDraw* debug, btDispatcher* dispatcher) override {
        groups.emplace_back(bodyCount, manifoldCount);
        return btSequentialImpulseConstraintSolver::solveGroup(bodies, bodyCount, manifolds, manifoldCount, constraints,
                                                               constraintCount, info, debug, dispatcher);
    }

    std::vector<std::pair<int, int>> groups;
};

/// A world that hands its islands over either through IslandBatches or through Bullet's own callback.
class BatchingWorld final : public btDiscreteDynamicsWorld {
public:
    BatchingWorld(bool own, btDispatcher* dispatcher, btBroadphaseInterface* broadphase, NotingSolver* solver,
                  btCollisionConfiguration* configuration)
        : btDiscreteDynamicsWorld(dispatcher, broadphase, solver, configuration), own(own) {}

private:
    void solveConstraints(btContactSolverInfo& info) override {
        if (own && IslandBatches::Suits(*this, *m_islandManager, getNumConstraints()))
            islands.Solve(*this, *m_islandManager, *m_constraintSolver, info);
        else
            btDiscreteDynamicsWorld::solveConstraints(info);
    }

    bool own;
    IslandBatches islands;
};

/// Towers of boxes apart from each other, so that each is an island of its own: some come to rest and fall asleep,
/// and a kinematic board that sweeps along the row wakes them again as it passes.
struct Towers : PlainBulletParts {
    Towers(bool own, int batchSize) : world(own, &dispatcher, &broadphase, &solver, &configuration) {
        world.getSolverInfo().m_minimumSolverBatchSize = batchSize;
        Add(0, btTransform(btQuaternion::getIdentity(), btVector3(0, -1, 0)), ground);
        for (int tower = 0; tower < 20; ++tower) {
            for (int level = 0; level < 8; ++level) {
                const float lean = 0.04f * static_cast<float>((tower * 7 + level * 3) % 5);
                const btVector3 at(2.5f * static_cast<float>(tower), 0.26f + 0.52f * static_cast<float>(level), lean);
                Add(1, btTransform(btQuaternion(btVector3(0, 1, 0), lean), at), box);
            }
        }
        Add(0, btTransform::getIdentity(), board);
        sweeper = bodies.back().get();
        sweeper->setCollisionFlags(sweeper->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
        sweeper->setActivationState(DISABLE_DEACTIVATION);
        Sweep(0);
    }

    // The board waits for the towers to sleep, then runs along the row at the height of the lowest boxes.
    void Sweep(int step) {
        const float along = step < 500 ? -5.0f : -5.0f + 0.04f * static_cast<float>(step - 500);
        sweeper->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(along, 0.3f, 0)));
    }

    void Add(float mass, const btTransform& place, btCollisionShape& shape) {
        AddBody(world, mass, place, shape, 0.7f);
    }

    NotingSolver solver;
    BatchingWorld world;
    btBoxShape ground{btVector3(60, 1, 10)}, box{btVector3(0.3f, 0.25f, 0.3f)}, board{btVector3(0.1f, 0.2f, 1)};
    btRigidBody* sweeper = nullptr;
};

// In batches of Bullet's usual size, and with each island solved on its own.
class IslandBatchesTest : public testing::TestWithParam<int> {};

TEST_P(IslandBatchesTest, SolvesTheIslandsAsBulletDoesToTheBit) {
    Towers own(true, GetParam()), bullets(false, GetParam());
    int sleepingSteps = 0, rousedAfterSleep = 0;
    std::size_t mostGroups = 0;
    bool slept = false;
    for (int step = 0; step < 900; ++step) {
        own.Sweep(step);
        bullets.Sweep(step);
        own.world.stepSimulation(1.0f / 120, 0);
        bullets.world.stepSimulation(1.0f / 120, 0);
        ASSERT_EQ(own.solver.groups, bullets.solver.groups) << "step " << step;
        mostGroups = std::max(mostGroups, own.solver.groups.size());
        own.solver.groups.clear();
        bullets.solver.groups.clear();
        int sleeping = 0;
        for (std::size_t i = 0; i < own.bodies.size(); ++i) {
            const btRigidBody& a = *own.bodies[i];
            const btRigidBody& b = *bullets.bodies[i];
            ASSERT_EQ(a.getActivationState(), b.getActivationState()) << "step " << step << ", body " << i;
            ASSERT_TRUE(SameBits(a.getLinearVelocity(), b.getLinearVelocity())) << "step " << step << ", body " << i;
            ASSERT_TRUE(SameBits(a.getAngularVelocity(), b.getAngularVelocity())) << "step " << step << ", body " << i;
            sleeping += a.getActivationState() == ISLAND_SLEEPING ? 1 : 0;
        }
        sleepingSteps += sleeping > 100 ? 1 : 0;
        slept = slept || sleeping > 150;
        rousedAfterSleep += slept && sleeping < 150 ? 1 : 0;
    }
    EXPECT_GT(sleepingSteps, 100);  // towers fell asleep
    EXPECT_GT(rousedAfterSleep, 0); // and the board woke them
    EXPECT_GE(mostGroups, 2u);      // the towers came to the solver in more than one batch
}

INSTANTIATE_TEST_SUITE_P(Batches, IslandBatchesTest, testing::Values(128, 1));

} // namespace
} // namespace ostravel
