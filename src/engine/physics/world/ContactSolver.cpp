/*
 * Solves contacts and friction on top of Bullet's sequential impulse solver, building and
 * iterating the rows itself where settings and contacts allow, and leaving them to Bullet
 * otherwise. The rows are converted first, which also applies the warm start and notes an inverse
 * diagonal for each row; the iterations then rely on those being in step with the row pools.
 * Helpers may build rows side by side, but impulses are applied on the calling thread in a fixed
 * order, because contacts share bodies and each push changes what the next row sees.
 */
#include "engine/physics/world/ContactSolver.h"

#include "engine/core/WorkerPool.h"

#include <BulletCollision/NarrowPhaseCollision/btManifoldPoint.h>
#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>

#include <algorithm>

namespace ostravel {

// The two scalar row solvers are kept for comparison: SolvesInline takes over only while Bullet is
// set to use these very functions.
ContactSolver::ContactSolver(bool inlineRows)
    : inlineRows(inlineRows), scalarRows(getScalarConstraintRowSolverGeneric()),
      scalarLowerLimitRows(getScalarConstraintRowSolverLowerLimit()) {}

// The row holds a direction for each body, signs included, so both get the same impulse. An
// impulse of 6 changes the linear speed of a body of inverse mass 0.5 by 3, and that of a body of
// inverse mass 0 not at all.
void ContactSolver::Push(btSolverBody& a, btSolverBody& b, const btSolverConstraint& row, float impulse) {
    a.internalApplyImpulse(row.m_contactNormal1 * a.internalGetInvMass(), row.m_angularComponentA, impulse);
    b.internalApplyImpulse(row.m_contactNormal2 * b.internalGetInvMass(), row.m_angularComponentB, impulse);
}

float ContactSolver::SolveRow(btSolverBody& a, btSolverBody& b, btSolverConstraint& row, bool bounded,
                              double inverseDiagonal) {
    const float closingA = row.m_contactNormal1.dot(a.internalGetDeltaLinearVelocity()) +
                           row.m_relpos1CrossNormal.dot(a.internalGetDeltaAngularVelocity());
    const float closingB = row.m_contactNormal2.dot(b.internalGetDeltaLinearVelocity()) +
                           row.m_relpos2CrossNormal.dot(b.internalGetDeltaAngularVelocity());
    // What the row still lacks: its target, less the softening for the impulse it already holds,
    // less what the bodies' changes in velocity have already brought about.
    float impulse = row.m_rhs - row.m_appliedImpulse * row.m_cfm;
    // Taken off one body at a time, as adding the two first could round differently.
    impulse -= closingA * row.m_jacDiagABInv;
    impulse -= closingB * row.m_jacDiagABInv;
    const float total = row.m_appliedImpulse + impulse;
    // The limits hold for the total, not for this step. With 5 applied, a lower limit of 0 and a
    // wanted change of -8, the step is cut to -5. The total is then set to the limit itself, so
    // that no rounding error remains.
    if (total < row.m_lowerLimit) {
        impulse = row.m_lowerLimit - row.m_appliedImpulse;
        row.m_appliedImpulse = row.m_lowerLimit;
    } else if (bounded && total > row.m_upperLimit) {
        impulse = row.m_upperLimit - row.m_appliedImpulse;
        row.m_appliedImpulse = row.m_upperLimit;
    } else {
        row.m_appliedImpulse = total;
    }
    Push(a, b, row, impulse);
    // Turns the impulse back into a change of velocity, so that rows of light and heavy bodies can
    // be compared in the residual. With m_jacDiagABInv at 0.5 the inverse is 2, and an impulse of
    // 3 gives 6.
    return static_cast<float>(static_cast<double>(impulse) * inverseDiagonal);
}

void ContactSolver::convertContacts(btPersistentManifold** manifolds, int count, const btContactSolverInfo& info) {
    const bool built = BuildsOnHelpers(manifolds, count, info);
    if (built)
        BuildRows(manifolds, count, info);
    else
        btSequentialImpulseConstraintSolver::convertContacts(manifolds, count, info);
    // The friction's warm start, contact by contact. The helpers noted the impulses of the points they built, which
    // saves a trip to each manifold.
    const int others = m_tmpSolverContactConstraintPool.size() - (built ? static_cast<int>(points.size()) : 0);
    for (int i = 0; i < others; ++i) {
        const btSolverConstraint& contact = m_tmpSolverContactConstraintPool[i];
        const auto& point = *static_cast<const btManifoldPoint*>(contact.m_originalContactPoint);
        // A contact that did not press leaves its friction rows as they were built.
        if (point.m_appliedImpulse <= 0) continue;
        btSolverConstraint* friction = &m_tmpSolverContactFrictionConstraintPool[contact.m_frictionIndex];
        Preload(friction[0], point.m_appliedImpulseLateral1 * info.m_warmstartingFactor);
        Preload(friction[1], point.m_appliedImpulseLateral2 * info.m_warmstartingFactor);
    }
    if (built) {
        for (const Point& point : points) {
            if (point.impulse <= 0) continue;
            btSolverConstraint* friction = &m_tmpSolverContactFrictionConstraintPool[point.friction];
            Preload(friction[0], point.lateral[0] * info.m_warmstartingFactor);
            Preload(friction[1], point.lateral[1] * info.m_warmstartingFactor);
        }
    }

    // The rows' diagonals stay as they are through the iterations.
    inverseDiagonals.clear();
    // Contacts first, then friction: friction row i finds its entry at the number of contacts plus
    // i. Both solving loops count on this order.
    for (const btConstraintArray* rows : {&m_tmpSolverContactConstraintPool, &m_tmpSolverContactFrictionConstraintPool})
        for (int i = 0; i < rows->size(); ++i) inverseDiagonals.push_back(1.0 / double((*rows)[i].m_jacDiagABInv));
}

// Bullet's own building reads the bodies' velocities but never what the warm start adds to them. So the rows can be
// built side by side, and the warm start applied after, in Bullet's order. Rolling friction, friction that depends
// on the direction or the velocity, and friction directions kept from step to step are left to Bullet.
bool ContactSolver::BuildsOnHelpers(btPersistentManifold** manifolds, int count,
                                    const btContactSolverInfo& info) const {
    constexpr int Wanted = SOLVER_USE_2_FRICTION_DIRECTIONS | SOLVER_DISABLE_VELOCITY_DEPENDENT_FRICTION_DIRECTION;
    // Both wanted flags must be set; having one of them is not enough.
    if (!inlineRows || (info.m_solverMode & Wanted) != Wanted ||
        (info.m_solverMode & SOLVER_ENABLE_FRICTION_DIRECTION_CACHING) != 0)
        return false;
    // A single contact that needs Bullet's handling sends the whole call there. With no manifolds
    // the test passes, and no rows are built.
    return std::all_of(manifolds, manifolds + count, [](const btPersistentManifold* manifold) {
        for (const btCollisionObject* body : {manifold->getBody0(), manifold->getBody1()})
            if (body->hasAnisotropicFriction(btCollisionObject::CF_ANISOTROPIC_FRICTION |
                                             btCollisionObject::CF_ANISOTROPIC_ROLLING_FRICTION))
                return false;
        for (int i = 0; i < manifold->getNumContacts(); ++i) {
            const btManifoldPoint& point = manifold->getContactPoint(i);
            if (point.m_combinedRollingFriction > 0 || point.m_combinedSpinningFriction > 0) return false;
        }
        return true;
    });
}

// Works in three steps: this thread gives each point its bodies and row numbers, the helpers fill
// in the rows, and this thread applies the contacts' warm start.
void ContactSolver::BuildRows(btPersistentManifold** manifolds, int count, const btContactSolverInfo& info) {
    // The bodies and the places of the rows, in Bullet's order.
    points.clear();
    const int contacts = m_tmpSolverContactConstraintPool.size();
    const int frictions = m_tmpSolverContactFrictionConstraintPool.size();
    for (int m = 0; m < count; ++m) {
        btPersistentManifold* manifold = manifolds[m];
        // May add a body to the pool, which can move the others, so all bodies are fetched before
        // any helper reads them.
        const int a = getOrInitSolverBody(*const_cast<btCollisionObject*>(manifold->getBody0()), info.m_timeStep);
        const int b = getOrInitSolverBody(*const_cast<btCollisionObject*>(manifold->getBody1()), info.m_timeStep);
        // No impulse can move either body, so rows would do nothing.
        if (m_tmpSolverBodyPool[a].m_invMass.fuzzyZero() && m_tmpSolverBodyPool[b].m_invMass.fuzzyZero()) continue;
        for (int i = 0; i < manifold->getNumContacts(); ++i) {
            // Put as Bullet puts it, so that a point whose distance is not a number is left out too.
            if (!(manifold->getContactPoint(i).getDistance() <= manifold->getContactProcessingThreshold())) continue;
            const int made = static_cast<int>(points.size());
            // With 4 contact rows and 8 friction rows already there, the third point made gets
            // contact row 6 and friction rows 12 and 13.
            points.push_back({manifold, i, a, b, contacts + made, frictions + 2 * made});
        }
    }
    const int made = static_cast<int>(points.size());
    // The pools reach their full size before the helpers start, as growing would move rows while
    // others write to them. New rows hold nothing useful until they are built.
    m_tmpSolverContactConstraintPool.resizeNoInitialize(contacts + made);
    m_tmpSolverContactFrictionConstraintPool.resizeNoInitialize(frictions + 2 * made);

    btContactSolverInfo cold = info; // builds a row without touching the bodies
    // With the flag on, setting up a contact row would push its bodies, and points in different
    // batches may share a body.
    cold.m_solverMode &= ~SOLVER_USE_WARMSTARTING;
    constexpr std::size_t Batch = 8; // points to a pass
    // Rounded up so that a short last batch counts: 20 points make 3 batches, the last with points
    // 16 to 19. Each point writes only its own rows and its own contact. The code below needs all
    // batches done, as it reads the impulses they noted.
    WorkerPool::Shared().ForEach((points.size() + Batch - 1) / Batch, [&](std::size_t batch) {
        const std::size_t end = std::min((batch + 1) * Batch, points.size());
        for (std::size_t i = batch * Batch; i < end; ++i) BuildRows(points[i], cold);
    });

    // The flag is read from the caller's settings, since the copy given to the helpers has it off.
    if ((info.m_solverMode & SOLVER_USE_WARMSTARTING) == 0) return;
    for (const Point& point : points)
        Preload(m_tmpSolverContactConstraintPool[point.contact], point.impulse * info.m_warmstartingFactor);
}

// What Bullet does for a point whose friction has two fixed directions, the same for either body.
void ContactSolver::BuildRows(Point& point, const btContactSolverInfo& info) {
    auto* first = const_cast<btCollisionObject*>(point.manifold->getBody0());
    auto* second = const_cast<btCollisionObject*>(point.manifold->getBody1());
    btManifoldPoint& contact = point.manifold->getContactPoint(point.index);
    point.impulse = contact.m_appliedImpulse;
    point.lateral[0] = contact.m_appliedImpulseLateral1;
    point.lateral[1] = contact.m_appliedImpulseLateral2;
    btSolverConstraint& row = m_tmpSolverContactConstraintPool[point.contact];
    row.m_solverBodyIdA = point.bodyA;
    row.m_solverBodyIdB = point.bodyB;
    row.m_originalContactPoint = &contact;
    // The arms from each body's origin to its contact point, from which the rows take their
    // turning effect.
    const btVector3 relativeA = contact.getPositionWorldOnA() - first->getWorldTransform().getOrigin();
    const btVector3 relativeB = contact.getPositionWorldOnB() - second->getWorldTransform().getOrigin();
    // Filled in by the contact's setup and handed on to the friction rows, so the contact row has
    // to come first.
    btScalar relaxation = 0;
    setupContactConstraint(row, point.bodyA, point.bodyB, contact, info, relaxation, relativeA, relativeB);
    row.m_frictionIndex = point.friction;

    // Two unit directions at right angles to the normal and to each other; a normal of (0, 0, 1)
    // gives (0, -1, 0) and (1, 0, 0). They depend on the normal alone, so while it holds still,
    // last step's lateral impulses still fit them.
    btPlaneSpace1(contact.m_normalWorldOnB, contact.m_lateralFrictionDir1, contact.m_lateralFrictionDir2);
    for (int side = 0; side < 2; ++side) {
        const btVector3& direction = side == 0 ? contact.m_lateralFrictionDir1 : contact.m_lateralFrictionDir2;
        btSolverConstraint& friction = m_tmpSolverContactFrictionConstraintPool[point.friction + side];
        // The rows refer to each other by number: the contact to the first of its two friction
        // rows, and each of those to the contact whose impulse limits it.
        friction.m_frictionIndex = point.contact;
        setupFrictionConstraint(friction, direction, point.bodyA, point.bodyB, contact, relativeA, relativeB, first,
                                second, relaxation, info);
    }
    contact.m_contactPointFlags |= BT_CONTACT_FLAG_LATERAL_FRICTION_INITIALIZED;
    // Reaches the friction rows through the contact's m_frictionIndex, so it comes after both are
    // set up.
    setFrictionConstraintImpulse(row, point.bodyA, point.bodyB, contact, info);
}

// Sets the row's impulse and gives the bodies the matching push. The two must go together, as
// SolveRow measures its limits from the impulse the row claims to have applied.
void ContactSolver::Preload(btSolverConstraint& row, float impulse) {
    btSolverBody& a = m_tmpSolverBodyPool[row.m_solverBodyIdA];
    btSolverBody& b = m_tmpSolverBodyPool[row.m_solverBodyIdB];
    row.m_appliedImpulse = impulse;
    Push(a, b, row, impulse);
}

// An iteration is every contact row in turn, then every friction row of a contact that pushes, each bounded by
// its contact's impulse. The largest squared residual lets Bullet stop early.
btScalar ContactSolver::solveSingleIteration(int iteration, btCollisionObject** bodies, int bodyCount,
                                             btPersistentManifold** manifolds, int manifoldCount,
                                             btTypedConstraint** constraints, int constraintCount,
                                             const btContactSolverInfo& info, btIDebugDraw* debug) {
    if (!SolvesInline(constraintCount, info))
        return btSequentialImpulseConstraintSolver::solveSingleIteration(
            iteration, bodies, bodyCount, manifolds, manifoldCount, constraints, constraintCount, info, debug);
    float residual = 0;
    // Rows get no more than the asked number of iterations, even if Bullet goes on for longer; 0
    // then reports that nothing changed.
    if (iteration >= info.m_numIterations) return residual;
    SolveContacts(residual);
    SolveFriction(residual); // after the contacts, whose impulses bound it
    return residual;
}

// Other rows than the scalar ones, joints, rolling friction and a shuffled or interleaved order are left to Bullet; a
// heap of bags has none of them.
bool ContactSolver::SolvesInline(int constraintCount, const btContactSolverInfo& info) const {
    constexpr int OtherOrders = SOLVER_RANDMIZE_ORDER | SOLVER_INTERLEAVE_CONTACT_AND_FRICTION_CONSTRAINTS;
    // Another row solver could round differently from SolveRow, so a change of either function
    // hands the iteration back to Bullet.
    return inlineRows && m_resolveSingleConstraintRowGeneric == scalarRows &&
           m_resolveSingleConstraintRowLowerLimit == scalarLowerLimitRows && constraintCount == 0 &&
           m_tmpSolverNonContactConstraintPool.size() == 0 &&
           m_tmpSolverContactRollingFrictionConstraintPool.size() == 0 && (info.m_solverMode & OtherOrders) == 0;
}

void ContactSolver::SolveContacts(float& residual) {
    // Each row sees the velocities left by the rows before it, so the order is part of the result
    // and the loop cannot simply be split among threads.
    for (int i = 0; i < m_tmpSolverContactConstraintPool.size(); ++i) {
        btSolverConstraint& row = m_tmpSolverContactConstraintPool[i];
        // Not bounded from above: a contact may push as hard as it must, while its lower limit
        // still holds.
        const float change = SolveRow(m_tmpSolverBodyPool[row.m_solverBodyIdA],
                                      m_tmpSolverBodyPool[row.m_solverBodyIdB], row, false, inverseDiagonals[i]);
        residual = btMax(residual, change * change);
    }
}

void ContactSolver::SolveFriction(float& residual) {
    const int contacts = m_tmpSolverContactConstraintPool.size();
    for (int i = 0; i < m_tmpSolverContactFrictionConstraintPool.size(); ++i) {
        btSolverConstraint& row = m_tmpSolverContactFrictionConstraintPool[i];
        const float pressing = m_tmpSolverContactConstraintPool[row.m_frictionIndex].m_appliedImpulse;
        // Put this way round, an impulse that is not a number is passed over too. The row then
        // keeps the impulse it has.
        if (!(pressing > 0)) continue;
        // The limits follow the contact's impulse from this same iteration. A friction of 0.5
        // under an impulse of 10 allows -5 to 5. Each direction is limited on its own, so the two
        // together can reach about 7.07.
        row.m_lowerLimit = -(row.m_friction * pressing);
        row.m_upperLimit = row.m_friction * pressing;
        const float change =
            SolveRow(m_tmpSolverBodyPool[row.m_solverBodyIdA], m_tmpSolverBodyPool[row.m_solverBodyIdB], row, true,
                     inverseDiagonals[contacts + i]);
        residual = btMax(residual, change * change);
    }
}

} // namespace ostravel
