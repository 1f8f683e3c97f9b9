#include "engine/physics/world/ContactSolver.h"

#include <BulletCollision/NarrowPhaseCollision/btManifoldPoint.h>

namespace ostravel {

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
}

void ContactSolver::Preload(btSolverConstraint& row, float impulse) {
    btSolverBody& a = m_tmpSolverBodyPool[row.m_solverBodyIdA];
    btSolverBody& b = m_tmpSolverBodyPool[row.m_solverBodyIdB];
    row.m_appliedImpulse = impulse;
    a.internalApplyImpulse(row.m_contactNormal1 * a.internalGetInvMass(), row.m_angularComponentA, impulse);
    b.internalApplyImpulse(row.m_contactNormal2 * b.internalGetInvMass(), row.m_angularComponentB, impulse);
}

} // namespace ostravel
