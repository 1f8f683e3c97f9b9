/*
 * Checks which points flat triggers contain, given the place, turn and scale of their objects, and
 * which triggers a point finds.
 */
#include "engine/physics/PhysicsScenery.h"
#include "engine/physics/Trigger2D.h"
#include "support/EngineTest.h"

namespace ostravel {
namespace {

using testing::ElementsAre;
using Triggers2D = EngineTest;

TEST_F(Triggers2D, BoxFollowsItsObjectsPlaceTurnAndScale) {
    SceneObject& object = SceneObject::Create("Area");
    const auto& box = object.Add<BoxTrigger2D>(Vec2(2, 1), Vec2(1, 0));
    object.SetPose({10, 0, 7}, Euler(0, 0, 90));
    object.SetLocalScale({2, 1, 1});

    // Scaled, the box is 4 by 1 around (2, 0). The quarter turn stands it upright, so it spans x
    // from 9.5 to 10.5 and y from 0 to 4; the depth of 7 plays no part.
    for (const Vec2& point : {Vec2(10.49f, 0.01f), Vec2(9.51f, 3.99f)}) EXPECT_TRUE(box.Contains(point));
    for (const Vec2& point : {Vec2(10.51f, 2), Vec2(10, -0.01f), Vec2(10, 4.01f)}) EXPECT_FALSE(box.Contains(point));
    object.SetActive(false);
    EXPECT_FALSE(box.Contains({10, 2}));
    // The bounds stay available while the object is inactive and keep its depth.
    EXPECT_THAT(box.WorldBounds().Min(), LiesWithin(1e-5f, Vec3(9.5f, 0, 7)));
}

TEST_F(Triggers2D, PointFindsTheLiveOnesOldestFirst) {
    auto& circle = SceneObject::Create("Circle").Add<CircleTrigger2D>(0.5f);
    // The larger scale counts, without its sign, so the radius is 1. The point (0.9, 0.9) is about
    // 1.27 away and lies only in the box.
    circle.Object().SetLocalScale({1, -2, 1});
    auto& box = SceneObject::Create("Box").Add<BoxTrigger2D>(Vec2(2));
    EXPECT_THAT(Trigger2D::AllAt({0.9f, 0}), ElementsAre(&circle, &box));
    EXPECT_THAT(Trigger2D::AllAt({0.9f, 0.9f}), ElementsAre(&box));

    box.SetEnabled(false);
    circle.Object().Destroy();
    RunFrame();
    EXPECT_THAT(Trigger2D::AllAt({}), testing::IsEmpty());
}

} // namespace

} // namespace ostravel
