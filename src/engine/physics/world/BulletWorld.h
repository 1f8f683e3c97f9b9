#pragma once

#include "engine/physics/world/BoxHullCollision.h"
#include "engine/physics/world/CompoundPairCollision.h"
#include "engine/physics/world/ContactLog.h"
#include "engine/physics/world/ContactSolver.h"
#include "engine/physics/world/IslandBatches.h"
#include "engine/physics/world/PairDispatcher.h"

#include <btBulletDynamicsCommon.h>

namespace ostravel {

/// What Bullet's world is made of. A base of the world, since it has to be there first and go last.
struct BulletParts {
    static btDefaultCollisionConstructionInfo PoolSizes();

    CompoundPairCollision::CreateFunc compoundPairs;
    btDefaultCollisionConfiguration configuration{PoolSizes()};
    BoxHullCollision::CreateFunc boxHulls{configuration, false}, hullBoxes{configuration, true};
    PairDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    ContactSolver solver;
};

/// Bullet, tuned for heaps of compound boxes and made to mix materials our way.
class BulletWorld final : private BulletParts, public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::operator new;
    using btDiscreteDynamicsWorld::operator delete;

    explicit BulletWorld(ContactLog& contacts);

    void Advance(float seconds, int iterations);

private:
    void createPredictiveContacts(btScalar seconds) override;
    void solveConstraints(btContactSolverInfo& info) override;

    ContactLog& contacts;
    IslandBatches islands;
};

} // namespace ostravel
