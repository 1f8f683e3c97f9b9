#include "engine/physics/world/BulletWorld.h"

#include "engine/core/WorkerPool.h"
#include "engine/physics/world/ContactSide.h"

#include <algorithm>

namespace ostravel {
namespace {

constexpr float LinearSlop = 0.001f; // overlap that is left alone, so that resting contacts do not flicker
constexpr float SecondsToSleep = 0.4f;
constexpr float LeastBouncingSpeed = 1;
constexpr float LeastSlidingSpeed = 0.15f; // more than a substep of gravity adds on a slope

const PhysicsMaterial& MaterialOf(const ContactSide& side) {
    static const PhysicsMaterial plain;
    return side.collider.GetMaterial() ? *side.collider.GetMaterial() : plain;
}

float MaxDepenetrationSpeed(const ContactSide& side) {
    const RigidBody* body = side.simulated.DynamicBody();
    return body ? body->Settings().maxDepenetrationSpeed : Infinity;
}

btVector3 VelocityAt(const btCollisionObject* object, const btVector3& point) {
    return btRigidBody::upcast(object)->getVelocityInLocalPoint(point - object->getWorldTransform().getOrigin());
}

bool IsSliding(const btPersistentManifold& manifold, const btManifoldPoint& point) {
    const btVector3& at = point.m_positionWorldOnB;
    const btVector3 velocity = VelocityAt(manifold.getBody0(), at) - VelocityAt(manifold.getBody1(), at);
    return velocity.cross(point.m_normalWorldOnB).length2() > Square(LeastSlidingSpeed);
}

/// Left to itself Bullet multiplies the two materials' values, and pushes overlaps apart at any speed.
void Condition(btPersistentManifold& manifold, const ContactSide& first, const ContactSide& second,
               const btContactSolverInfo& info) {
    const PhysicsMaterial& a = MaterialOf(first);
    const PhysicsMaterial& b = MaterialOf(second);
    const float escapeSpeed = std::min(MaxDepenetrationSpeed(first), MaxDepenetrationSpeed(second));
    const float deepest = escapeSpeed * info.m_timeStep / info.m_erp2;
    for (int i = 0; i < manifold.getNumContacts(); ++i) {
        btManifoldPoint& point = manifold.getContactPoint(i);
        point.m_combinedFriction = IsSliding(manifold, point) ? (a.dynamicFriction + b.dynamicFriction) / 2
                                                              : (a.staticFriction + b.staticFriction) / 2;
        point.m_combinedRestitution = std::min(a.bounciness, b.bounciness);
        point.m_distance1 = std::max(point.m_distance1, -deepest);
    }
}

} // namespace

btDefaultCollisionConstructionInfo BulletParts::PoolSizes() {
    constexpr int Pairs = 1024; // about what a heap needs; setting up Bullet's usual pools can cost a frame
    btDefaultCollisionConstructionInfo sizes;
    sizes.m_defaultMaxPersistentManifoldPoolSize = Pairs;
    sizes.m_defaultMaxCollisionAlgorithmPoolSize = Pairs;
    sizes.m_customCollisionAlgorithmMaxElementSize =
        static_cast<int>(std::max(sizeof(CompoundPairCollision), sizeof(BoxHullCollision)));
    return sizes;
}

BulletWorld::BulletWorld(ContactLog& contacts)
    : btDiscreteDynamicsWorld(&dispatcher, &broadphase, &solver, &configuration), contacts(contacts) {
    dispatcher.registerCollisionCreateFunc(COMPOUND_SHAPE_PROXYTYPE, COMPOUND_SHAPE_PROXYTYPE, &compoundPairs);
    dispatcher.registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, CONVEX_HULL_SHAPE_PROXYTYPE, &boxHulls);
    dispatcher.registerCollisionCreateFunc(CONVEX_HULL_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE, &hullBoxes);
    gDeactivationTime = SecondsToSleep;
    setForceUpdateAllAabbs(false);
    btContactSolverInfo& info = getSolverInfo();
    info.m_linearSlop = LinearSlop;
    info.m_restitutionVelocityThreshold = LeastBouncingSpeed;
    info.m_solverMode |= SOLVER_USE_2_FRICTION_DIRECTIONS | SOLVER_DISABLE_VELOCITY_DEPENDENT_FRICTION_DIRECTION;
}

void BulletWorld::Advance(float seconds, int iterations) {
    getSolverInfo().m_numIterations = iterations;
    stepSimulation(seconds, 0); // exactly one step, of that length
}

// Without a body that asks Bullet to sweep its motion, Bullet would only work out each body's next place once more, and
// keep none of it. None of ours asks, as sweeps do nothing for groups.
void BulletWorld::createPredictiveContacts(btScalar seconds) {
    bool sweeps = false;
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
        btRigidBody& body = *m_nonStaticRigidBodies[i];
        body.setHitFraction(1);
        sweeps |= getDispatchInfo().m_useContinuous && body.getCcdSquareMotionThreshold() != 0;
    }
    if (sweeps)
        btDiscreteDynamicsWorld::createPredictiveContacts(seconds);
    else
        releasePredictiveContacts();
}

void BulletWorld::solveConstraints(btContactSolverInfo& info) {
    const std::span manifolds(dispatcher.getInternalManifoldPointer(), dispatcher.getNumManifolds());
    // Each manifold is mixed from its own two bodies, so the helpers can share them out, and the contact log looks at
    // each one on the way.
    contacts.Prepare(manifolds.size());
    constexpr std::size_t Batch = 16; // manifolds to a pass, as one has only a few points
    WorkerPool::Shared().ForEach((manifolds.size() + Batch - 1) / Batch, [&](std::size_t batch) {
        const std::size_t end = std::min((batch + 1) * Batch, manifolds.size());
        for (std::size_t i = batch * Batch; i < end; ++i) {
            btPersistentManifold& manifold = *manifolds[i];
            if (manifold.getNumContacts() == 0) continue;
            const ContactSide first = ContactSide::Of(manifold, 0);
            const ContactSide second = ContactSide::Of(manifold, 1);
            contacts.Look(i, first, second);
            Condition(manifold, first, second, info);
        }
    });
    contacts.Observe(manifolds);
    if (IslandBatches::Suits(*this, *m_islandManager, getNumConstraints()))
        islands.Solve(*this, *m_islandManager, *m_constraintSolver, info);
    else
        btDiscreteDynamicsWorld::solveConstraints(info);
}

} // namespace ostravel
