#include "engine/physics/world/ContactSolver.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>
#include <gtest/gtest.h>

#include <bit>
#include <random>

namespace ostravel {
namespace {

/// Two bags and the floor, as the solver sees them, with rows between them in random directions.
class SolverRows : public testing::Test {
protected:
    SolverRows() {
        for (btSolverBody* body : {&bag, &otherBag}) {
            body->m_originalBody = &rigid;
            body->m_invMass = btVector3(1, 1, 1) * Uniform(0.2f, 2);
            body->m_linearFactor = btVector3(1, 1, 1);
            body->m_angularFactor = btVector3(1, 1, 1);
        }
        floor.m_originalBody = nullptr; // fixed: an impulse moves nothing
        floor.m_invMass = btVector3(0, 0, 0);
    }

    float Uniform(float low, float high) { return std::uniform_real_distribution<float>(low, high)(random); }
    btVector3 Vector(float low, float high) { return {Uniform(low, high), Uniform(low, high), Uniform(low, high)}; }

    btSolverConstraint Row(bool friction) {
        btSolverConstraint row{};
        const btVector3 normal = Vector(-1, 1).normalized();
        row.m_contactNormal1 = normal;
        row.m_contactNormal2 = -normal;
        row.m_relpos1CrossNormal = Vector(-0.5f, 0.5f);
        row.m_relpos2CrossNormal = Vector(-0.5f, 0.5f);
        row.m_angularComponentA = Vector(-2, 2);
        row.m_angularComponentB = Vector(-2, 2);
        row.m_jacDiagABInv = Uniform(0.05f, 3);
        row.m_rhs = Uniform(-2, 2);
        row.m_cfm = Uniform(0, 0.01f);
        row.m_appliedImpulse = Uniform(-0.5f, 1);
        const float bound = Uniform(0, 0.3f);
        row.m_lowerLimit = friction ? -bound : 0;
        row.m_upperLimit = friction ? bound : 1e18f;
        return row;
    }

    std::mt19937 random{7};
    btBoxShape box{btVector3(1, 1, 1)};
    btRigidBody rigid{1, nullptr, &box};
    btSolverBody bag{}, otherBag{}, floor{};
};

template <class T>
bool SameBits(const T& a, const T& b) {
    return std::bit_cast<std::array<std::byte, sizeof(T)>>(a) == std::bit_cast<std::array<std::byte, sizeof(T)>>(b);
}

bool SameVelocities(const btSolverBody& a, const btSolverBody& b) {
    return SameBits(a.m_deltaLinearVelocity, b.m_deltaLinearVelocity) &&
           SameBits(a.m_deltaAngularVelocity, b.m_deltaAngularVelocity);
}

// A long run of rows over the same bodies, so that each row meets the velocities that the rows before it left,
// pushing and pulling, within the limits and clamped to them, between two bags and between a bag and the floor.
TEST_F(SolverRows, WorkEachRowAsBulletsScalarRowsDoToTheBit) {
    btSequentialImpulseConstraintSolver bullet;
    const btSingleConstraintRowSolver bulletRows[] = {bullet.getScalarConstraintRowSolverLowerLimit(),
                                                      bullet.getScalarConstraintRowSolverGeneric()};
    btSolverBody ours[] = {bag, otherBag, floor};
    btSolverBody theirs[] = {bag, otherBag, floor};
    int clamped = 0;
    for (int i = 0; i < 3000; ++i) {
        const bool friction = i % 3 != 0;
        const int a = i % 2, b = i % 5 == 0 ? 2 : 1 - a;
        btSolverConstraint row = Row(friction), bulletRow = row;
        const float residual = ContactSolver::SolveRow(ours[a], ours[b], row, friction, 1.0 / row.m_jacDiagABInv);
        const float bulletResidual = bulletRows[friction](theirs[a], theirs[b], bulletRow);
        ASSERT_TRUE(SameBits(residual, bulletResidual)) << "row " << i;
        ASSERT_TRUE(SameBits(row.m_appliedImpulse, bulletRow.m_appliedImpulse)) << "row " << i;
        for (int body = 0; body < 3; ++body) ASSERT_TRUE(SameVelocities(ours[body], theirs[body])) << "row " << i;
        clamped += row.m_appliedImpulse == row.m_lowerLimit || row.m_appliedImpulse == row.m_upperLimit;
    }
    EXPECT_GT(clamped, 300); // the limits were met often enough to count
    EXPECT_TRUE(SameVelocities(ours[2], floor));
}

} // namespace
} // namespace ostravel
