#include "engine/physics/PlainBulletParts.h"
#include "engine/physics/world/ContactSolver.h"

#include <gtest/gtest.h>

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

/// Boxes tumbling onto the ground and onto each other, in a world of their own.
struct Stack : PlainBulletParts {
    explicit Stack(bool inlineRows) : solver(inlineRows) {
        world.getSolverInfo().m_solverMode |=
            SOLVER_USE_2_FRICTION_DIRECTIONS | SOLVER_DISABLE_VELOCITY_DEPENDENT_FRICTION_DIRECTION;
        world.getSolverInfo().m_numIterations = 24;
        Add(0, btTransform::getIdentity());
        for (int i = 0; i < 12; ++i) {
            const btQuaternion tilt(btVector3(1, 0.3f, 0.5f).normalized(), 0.3f * static_cast<float>(i));
            const btVector3 at(0.35f * static_cast<float>(i % 3) - 0.3f, 1.4f + 0.55f * static_cast<float>(i),
                               0.2f * static_cast<float>(i % 2));
            Add(1 + 0.25f * static_cast<float>(i % 4), btTransform(tilt, at));
        }
        // A board that the hand moves through the pile, as it moves a held bag.
        Add(0, btTransform::getIdentity());
        board = bodies.back().get();
        board->setCollisionFlags(board->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
        board->setActivationState(DISABLE_DEACTIVATION);
        Slide(0);
    }

    void Slide(int step) {
        const float along = -2 + 0.01f * static_cast<float>(step);
        board->setWorldTransform(btTransform(btQuaternion(btVector3(0, 1, 0), 0.4f), btVector3(along, 0.2f, 0.1f)));
    }

    void Add(float mass, const btTransform& place) {
        btCollisionShape& shape = bodies.empty() ? ground : box; // the ground comes first
        const btTransform fixedPlace(btQuaternion::getIdentity(), btVector3(0, -1, 0));
        AddBody(world, mass, mass > 0 ? place : fixedPlace, shape, 0.6f);
    }

    ContactSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    btBoxShape ground{btVector3(10, 1, 10)}, box{btVector3(0.4f, 0.25f, 0.3f)};
    btRigidBody* board = nullptr;
};

// The same heap twice, once through the solver's own iterations and once through Bullet's.
TEST(ContactSolverTest, IteratesAsBulletDoesToTheBit) {
    Stack own(true), bullets(false);
    int contacts = 0, boardContacts = 0;
    for (int step = 0; step < 360; ++step) {
        own.Slide(step);
        bullets.Slide(step);
        own.world.stepSimulation(1.0f / 120, 0);
        bullets.world.stepSimulation(1.0f / 120, 0);
        for (int i = 0; i < own.dispatcher.getNumManifolds(); ++i) {
            const btPersistentManifold& manifold = *own.dispatcher.getManifoldByIndexInternal(i);
            contacts += manifold.getNumContacts();
            const bool board = manifold.getBody0() == own.board || manifold.getBody1() == own.board;
            boardContacts += board ? manifold.getNumContacts() : 0;
        }
        for (std::size_t i = 0; i < own.bodies.size(); ++i) {
            const btRigidBody& a = *own.bodies[i];
            const btRigidBody& b = *bullets.bodies[i];
            ASSERT_TRUE(SameBits(a.getLinearVelocity(), b.getLinearVelocity())) << "step " << step << ", body " << i;
            ASSERT_TRUE(SameBits(a.getAngularVelocity(), b.getAngularVelocity())) << "step " << step << ", body " << i;
        }
    }
    EXPECT_GT(contacts, 5000);                                   // the boxes leant on each other all along
    EXPECT_GT(boardContacts, 500);                               // the board pushed through them
    EXPECT_LT(own.bodies[12]->getCenterOfMassPosition().y(), 3); // and the top one fell
}

} // namespace
} // namespace ostravel
