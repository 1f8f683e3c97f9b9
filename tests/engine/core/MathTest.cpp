/*
 * Pins down the conventions that other code relies on: the handedness and order of rotations, the
 * range of Euler angles, how bounds are transformed, and the exact numbers a seed yields.
 */
#include "engine/core/Bounds.h"
#include "engine/core/SubtractiveRandom.h"

#include <gtest/gtest.h>

namespace ostravel {
namespace {

void ExpectNear(Vec3 actual, Vec3 expected) {
    EXPECT_LT(Distance(actual, expected), 1e-3f) << ToString(actual) << " is not " << ToString(expected);
}

TEST(Rotations, AreLeftHandedAndTurnAboutZThenXThenY) {
    ExpectNear(Euler(90, 0, 0) * Forward, Down);
    ExpectNear(Euler(0, 90, 0) * Forward, Right);
    ExpectNear(Euler(0, 0, 90) * Right, Up);
    ExpectNear(Euler(90, 90, 90) * Right, Right); // up, then forward, then right
}

TEST(Rotations, AnglesAndDirectionsComeBack) {
    // At a pitch of 90 the turns about Y and Z coincide, and the whole turn must come back as Y.
    // The others show that angles return between 0 and 360.
    for (const Vec3& angles : {Vec3(55, 0, 0), Vec3(54, 328, 0), Vec3(300, 120, 200), Vec3(90, 40, 0)}) {
        const Quat rotation = Euler(angles);
        ExpectNear(EulerAngles(rotation), angles);
        EXPECT_LT(Angle(LookRotation(rotation * Forward, rotation * Up), rotation), 0.01f);
    }
    // Left is the awkward one: opposite vectors have a zero cross product and so give no axis.
    for (const Vec3& target : {Up, Left, Right, Normalized(Vec3(1, 2, 3))})
        ExpectNear(FromToRotation(Right, target) * Right, target);
}

TEST(Rotations, RotateTowardsTakesTheShortWayAndStopsAtItsTarget) {
    // From 10 to 300 is 70 degrees backward but 290 forward, so a step of 30 ends at -20.
    EXPECT_LT(Angle(RotateTowards(Euler(0, 10, 0), Euler(0, 300, 0), 30), Euler(0, -20, 0)), 0.01f);
    EXPECT_EQ(RotateTowards(Quat(), Euler(0, 20, 0), 30), Euler(0, 20, 0));
}

TEST(Bounds, TransformedHoldsEveryCorner) {
    // The centre is doubled to (2, 0, 0), turned to (0, 2, 0) and moved to (0, 7, 0). The extents
    // double to (2, 4, 6), and the quarter turn swaps x and y.
    const Bounds turned = Bounds{{1, 0, 0}, {1, 2, 3}}.Transformed(Compose({0, 5, 0}, Euler(0, 0, 90), Vec3(2)));
    ExpectNear(turned.center, {0, 7, 0});
    ExpectNear(turned.extents, {4, 2, 6});
}

TEST(SubtractiveRandom, KeepsItsNumbersAndBearsEverySeed) {
    SubtractiveRandom random(42);
    EXPECT_EQ(random.Next(), 1434747710);
    EXPECT_EQ(random.Next(), 302596119);
    EXPECT_EQ(SubtractiveRandom(-42).Next(), 1434747710);
    // INT32_MIN has no positive counterpart in 32 bits, so it shares the largest seed's numbers.
    EXPECT_EQ(SubtractiveRandom(INT32_MIN).Next(), SubtractiveRandom(INT32_MAX).Next());
    EXPECT_EQ(SubtractiveRandom(2000000000).Next(), 224431583); // its seeding overflows
}

} // namespace

} // namespace ostravel
