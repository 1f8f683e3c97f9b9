#pragma once

#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>

#include <vector>

namespace ostravel {

/// Bullet's solver, but with friction starting from the last substep's answer as the normal impulses do. A heap that
/// is kept awake then creeps half as far. While Bullet works its rows with its scalar arithmetic, as it does unless
/// built for SIMD, the rows are worked inline with that arithmetic in the same order, and the helpers build them, so
/// the answers are the same to the bit.
class ContactSolver final : public btSequentialImpulseConstraintSolver {
public:
    /// Without `inlineRows` Bullet's own setup and loop do all the work, as the solver's are held against them.
    explicit ContactSolver(bool inlineRows = true);

    /// Works one row, as Bullet's scalar row does, and returns Bullet's residual. A friction row is bounded above too.
    /// `inverseDiagonal` is 1 / `row.m_jacDiagABInv` in double precision, which Bullet works out on every pass.
    static float SolveRow(btSolverBody& a, btSolverBody& b, btSolverConstraint& row, bool bounded,
                          double inverseDiagonal);

private:
    /// Moves both bodies by an impulse along the row.
    static void Push(btSolverBody& a, btSolverBody& b, const btSolverConstraint& row, float impulse);
    void convertContacts(btPersistentManifold** manifolds, int count, const btContactSolverInfo& info) override;
    btScalar solveSingleIteration(int iteration, btCollisionObject** bodies, int bodyCount,
                                  btPersistentManifold** manifolds, int manifoldCount, btTypedConstraint** constraints,
                                  int constraintCount, const btContactSolverInfo& info, btIDebugDraw* debug) override;
    /// One contact point's rows: the contact, then its two friction rows; and the point's impulses of the last
    /// substep, which start them.
    struct Point {
        btPersistentManifold* manifold;
        int index;
        int bodyA, bodyB;
        int contact, friction;
        float impulse = 0;
        float lateral[2] = {};
    };

    bool BuildsOnHelpers(btPersistentManifold** manifolds, int count, const btContactSolverInfo& info) const;
    void BuildRows(btPersistentManifold** manifolds, int count, const btContactSolverInfo& info);
    void BuildRows(Point& point, const btContactSolverInfo& info);
    void Preload(btSolverConstraint& row, float impulse);
    bool SolvesInline(int constraintCount, const btContactSolverInfo& info) const;
    void SolveContacts(float& residual);
    void SolveFriction(float& residual);

    std::vector<double> inverseDiagonals; // the contact rows', then the friction rows'
    std::vector<Point> points;
    bool inlineRows;
    btSingleConstraintRowSolver scalarRows, scalarLowerLimitRows;
};

} // namespace ostravel
