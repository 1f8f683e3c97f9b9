#include "engine/physics/world/ContactSolver.h"

#include <BulletCollision/NarrowPhaseCollision/btManifoldPoint.h>

namespace ostravel {

ContactSolver::ContactSolver(bool inlineRows)
    : inlineRows(inlineRows), scalarRows(getScalarConstraintRowSolverGeneric()),
      scalarLowerLimitRows(getScalarConstraintRowSolverLowerLimit()) {}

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
    float impulse = row.m_rhs - row.m_appliedImpulse * row.m_cfm;
    impulse -= closingA * row.m_jacDiagABInv;
    impulse -= closingB * row.m_jacDiagABInv;
    const float total = row.m_appliedImpulse + impulse;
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
    return static_cast<float>(static_cast<double>(impulse) * inverseDiagonal);
}

void ContactSolver::convertContacts(btPersistentManifold** manifolds, int count, const btContactSolverInfo& info) {
    btSequentialImpulseConstraintSolver::convertContacts(manifolds, count, info);
    for (int i = 0; i < m_tmpSolverContactConstraintPool.size(); ++i) {
        const btSolverConstraint& contact = m_tmpSolverContactConstraintPool[i];
        const auto& point = *static_cast<const btManifoldPoint*>(contact.m_originalContactPoint);
        if (point.m_appliedImpulse <= 0) continue;
        btSolverConstraint* friction = &m_tmpSolverContactFrictionConstraintPool[contact.m_frictionIndex];
        Preload(friction[0], point.m_appliedImpulseLateral1 * info.m_warmstartingFactor);
        Preload(friction[1], point.m_appliedImpulseLateral2 * info.m_warmstartingFactor);
    }

    // The rows' diagonals stay as they are through the iterations.
    inverseDiagonals.clear();
    for (const btConstraintArray* rows : {&m_tmpSolverContactConstraintPool, &m_tmpSolverContactFrictionConstraintPool})
        for (int i = 0; i < rows->size(); ++i) inverseDiagonals.push_back(1.0 / double((*rows)[i].m_jacDiagABInv));
}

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
    if (iteration >= info.m_numIterations) return residual;
    SolveContacts(residual);
    SolveFriction(residual); // after the contacts, whose impulses bound it
    return residual;
}

// Other rows than the scalar ones, joints, rolling friction and a shuffled or interleaved order are left to Bullet; a
// heap of bags has none of them.
bool ContactSolver::SolvesInline(int constraintCount, const btContactSolverInfo& info) const {
    constexpr int OtherOrders = SOLVER_RANDMIZE_ORDER | SOLVER_INTERLEAVE_CONTACT_AND_FRICTION_CONSTRAINTS;
    return inlineRows && m_resolveSingleConstraintRowGeneric == scalarRows &&
           m_resolveSingleConstraintRowLowerLimit == scalarLowerLimitRows && constraintCount == 0 &&
           m_tmpSolverNonContactConstraintPool.size() == 0 &&
           m_tmpSolverContactRollingFrictionConstraintPool.size() == 0 && (info.m_solverMode & OtherOrders) == 0;
}

void ContactSolver::SolveContacts(float& residual) {
    for (int i = 0; i < m_tmpSolverContactConstraintPool.size(); ++i) {
        btSolverConstraint& row = m_tmpSolverContactConstraintPool[i];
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
        if (!(pressing > 0)) continue;
        row.m_lowerLimit = -(row.m_friction * pressing);
        row.m_upperLimit = row.m_friction * pressing;
        const float change =
            SolveRow(m_tmpSolverBodyPool[row.m_solverBodyIdA], m_tmpSolverBodyPool[row.m_solverBodyIdB], row, true,
                     inverseDiagonals[contacts + i]);
        residual = btMax(residual, change * change);
    }
}

} // namespace ostravel
