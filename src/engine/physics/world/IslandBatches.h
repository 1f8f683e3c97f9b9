#pragma once

#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>
#include <BulletCollision/CollisionDispatch/btSimulationIslandManager.h>
#include <BulletDynamics/ConstraintSolver/btConstraintSolver.h>
#include <BulletDynamics/ConstraintSolver/btContactSolverInfo.h>

#include <vector>

namespace ostravel {

/// Hands the islands of a world without joints to the solver as Bullet does, in the same order and the same batches,
/// so that the answers are the same to the bit. Bullet looks up both bodies of a manifold at every comparison while it
/// sorts them by island; here each manifold's island is looked up once.
class IslandBatches {
public:
    /// Whether Solve does what Bullet would: for split islands, sorted the quick way, and no joints.
    static bool Suits(const btCollisionWorld& world, btSimulationIslandManager& islands, int constraintCount);

    /// What Bullet's world does to solve a substep's contacts, once the islands have been found.
    void Solve(btCollisionWorld& world, btSimulationIslandManager& islands, btConstraintSolver& solver,
               const btContactSolverInfo& info);

private:
    struct Entry {
        int island;
        btPersistentManifold* manifold;
    };

    void PutIslandsToSleepOrWake(btCollisionWorld& world, btSimulationIslandManager& islands);
    void CollectManifolds();
    void Process(btCollisionWorld& world, btSimulationIslandManager& islands);
    void Add(btCollisionObject** bodies, int bodyCount, btPersistentManifold** manifolds, int manifoldCount);
    void SolveBatch();

    btConstraintSolver* solver = nullptr;
    const btContactSolverInfo* info = nullptr;
    btDispatcher* dispatcher = nullptr;
    btIDebugDraw* debugDrawer = nullptr;
    btAlignedObjectArray<Entry> entries; // Bullet's own sort, so that equal islands end up in Bullet's order
    std::vector<btPersistentManifold*> sorted;
    std::vector<btCollisionObject*> islandBodies;
    std::vector<btCollisionObject*> batchBodies;
    std::vector<btPersistentManifold*> batchManifolds;
};

} // namespace ostravel
