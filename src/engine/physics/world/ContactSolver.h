#pragma once

#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>

namespace ostravel {

/// Bullet's solver, but with friction starting from the last substep's answer as the normal impulses do. A heap that
/// is kept awake then creeps half as far.
class ContactSolver final : public btSequentialImpulseConstraintSolver {
private:
    void convertContacts(btPersistentManifold** manifolds, int count, const btContactSolverInfo& info) override;
    void Preload(btSolverConstraint& row, float impulse);
};

} // namespace ostravel
