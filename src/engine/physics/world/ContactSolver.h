#pragma once

#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>

#include <vector>

namespace ostravel {

/// Bullet's solver, but with friction starting from the last substep's answer as the normal impulses do. A heap that
/// is kept awake then creeps half as far. Its rows are worked inline, with the arithmetic of Bullet's scalar rows in
/// the same order, so the answers are Bullet's to the bit, whichever rows Bullet itself was built with.
class ContactSolver final : public btSequentialImpulseConstraintSolver {
public:
    /// Works one row, as Bullet's scalar row does, and returns Bullet's residual. `inverseDiagonal` is
    /// 1 / `row.m_jacDiagABInv` in double precision, which Bullet works out on every pass.
    static float SolveRow(btSolverBody& a, btSolverBody& b, btSolverConstraint& row, bool upperLimit,
                          double inverseDiagonal);

private:
    void convertContacts(btPersistentManifold** manifolds, int count, const btContactSolverInfo& info) override;
    btScalar solveSingleIteration(int iteration, btCollisionObject** bodies, int bodyCount,
                                  btPersistentManifold** manifolds, int manifoldCount, btTypedConstraint** constraints,
                                  int constraintCount, const btContactSolverInfo& info, btIDebugDraw* debug) override;
    void Preload(btSolverConstraint& row, float impulse);
    bool SolvesInline(int constraintCount, const btContactSolverInfo& info) const;
    void SolveContacts(float& residual);
    void SolveFriction(float& residual);

    std::vector<double> inverseDiagonals; // the contact rows', then the friction rows'
};

} // namespace ostravel
