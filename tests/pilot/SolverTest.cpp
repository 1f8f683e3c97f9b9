#include "PilotTest.h"
#include "pilot/heap/LuggageExtractionSolver.h"

namespace ostravel {
namespace {

using namespace testing;
using Solver = LuggageExtractionSolver;

/// One unit cube of a bag at the pile's centre, in an empty hall.
class SolverTest : public PilotTest {
protected:
    void SetUp() override {
        LaunchBare({});
        for (const auto& other : Pilot().Bags()) other->Object().SetActive(false);
        SceneObject& object = SceneObject::Create("Cube");
        object.SetPosition(origin = Stage().PileCenter() + Up * 2.0f);
        bag = &object.Add<PilotBag>();
        bag->ContactShape = &object.Add<BoxCollider>();
        bag->Body = &object.Add<RigidBody>();
    }
    SceneObject& Wall(Vec3 offset, Vec3 size = Vec3(1)) {
        SceneObject& wall = SceneObject::Create("Wall");
        wall.SetPosition(origin + offset);
        wall.Add<BoxCollider>(size);
        return wall;
    }
    ExtractionPlan Evaluate(std::optional<Vec2> intent = std::nullopt) {
        return Solver::Evaluate(*bag, Stage().PilotCamera(), origin.y + 3, intent, 0.018f);
    }

    PilotBag* bag = nullptr;
    Vec3 origin;
};

TEST_F(SolverTest, ContactMayBeLeftOrGrazedButNotEntered) {
    struct Case {
        const char* what;
        float depth; // into a wall on the right; negative is a gap
        Vec3 move;
        bool clear;
    };
    const Case cases[] = {
        {"short of it", -0.5f, {0.49f, 0, 0}, true},
        {"into it", -0.5f, {0.52f, 0, 0}, false},
        {"right through it", -0.5f, {5, 0, 0}, false},
        {"along a touch", 0, {0, 0.5f, 0}, true},
        {"into a touch", 0, {0.01f, 0, 0}, false},
        {"out of a deep contact", 0.2f, {-0.01f, 0, 0}, true},
        {"along a shallow one", 0.015f, {0, 0.1f, 0}, true},
        {"along a deep one", 0.02f, {0, 0.1f, 0}, true}, // the wall is scenery; a bag would hold it, below
        {"a short graze", 0.002f, {0.003f, 0.1f, 0}, true},
        {"a graze that digs in", 0.002f, {0.009f, 0.3f, 0}, false},
        {"a steep graze", 0.002f, {0.002f, 0.02f, 0}, false},
        {"nowhere", 0.2f, {0.00005f, 0, 0}, true},
    };
    SceneObject& wall = Wall({});
    for (const bool conservative : {false, true}) {
        bag->ConservativeTouchSweep = conservative;
        for (const auto& [what, depth, move, clear] : cases) {
            wall.SetPosition(origin + Right * (1 - depth));
            EXPECT_EQ(Solver::CanSweep(*bag, origin, origin + move), clear) << what;
            EXPECT_EQ(Solver::DescribeBlockedSweep(*bag, origin, origin + move).empty(), clear) << what;
        }
    }
    EXPECT_THAT(Solver::DescribeBlockedSweep(*bag, origin, origin + Right),
                AllOf(StartsWith(" shape[0]=Cube overlap=Wall/owner depth=0.2"),
                      EndsWith("cast=Wall/owner distance=0.000000")));

    // A neighbour can give way, so a bag deep in one goes nowhere but out.
    wall.Add<PilotBag>().Id = 7;
    wall.Add<RigidBody>();
    wall.SetPosition(origin + Right * 0.98f);
    EXPECT_FALSE(Solver::CanSweep(*bag, origin, origin + Up * 0.1f));
    EXPECT_TRUE(Solver::CanSweep(*bag, origin, origin + Left * 0.01f));
}

// Bags whose hard boxes hooked into each other as they fell: the cube lies between two jaws of a neighbour, which
// press on it from either side, under a bar of the same neighbour. No move could leave both jaws and miss the bar.
TEST_F(SolverTest, BagCaughtInANeighbourPullsFreeThroughIt) {
    SceneObject& clamp = SceneObject::Create("Clamp");
    clamp.SetPosition(origin);
    PilotBag& neighbour = clamp.Add<PilotBag>();
    neighbour.Id = 7;
    clamp.Add<RigidBody>();
    const auto part = [&](const char* name, Vec3 size, Vec3 center) {
        SceneObject& piece = clamp.CreateChild(name);
        neighbour.QueryShapes.push_back(&piece.Add<BoxCollider>(size, center));
        return &piece;
    };
    part("Bar", {1.4f, 0.2f, 1}, {0, 0.65f, 0});
    part("Left jaw", {0.2f, 1, 1}, {-0.59f, 0, 0});
    SceneObject* right = part("Right jaw", {0.2f, 1, 1}, {0.59f, 0, 0});
    const Vec3 up = origin + Up * 0.3f;
    EXPECT_TRUE(Solver::CanSweep(*bag, origin, up));
    EXPECT_EQ(Solver::DescribeBlockedSweep(*bag, origin, up), "");
    EXPECT_TRUE(Solver::CanSweep(*bag, origin, origin + Right * 0.3f)) << "nor does a jaw hold it";

    // What is not caught keeps its hold: with one jaw the bar is in the way, and so is anything of another owner.
    right->SetActive(false);
    EXPECT_FALSE(Solver::CanSweep(*bag, origin, up));
    EXPECT_THAT(Solver::DescribeBlockedSweep(*bag, origin, up), HasSubstr("cast=Bar/owner7"));
    right->SetActive(true);
    SceneObject& lid = Wall({0, 1.2f, 0}, {1, 0.2f, 1});
    lid.Add<PilotBag>().Id = 8;
    lid.Add<RigidBody>();
    EXPECT_FALSE(Solver::CanSweep(*bag, origin, origin + Up));
    EXPECT_THAT(Solver::DescribeBlockedSweep(*bag, origin, origin + Up),
                AllOf(HasSubstr("cast=Wall/owner8"), Not(HasSubstr("owner7"))));
}

TEST_F(SolverTest, PlanIsALiftThenASlideThatFollowsTheFingerThenNothing) {
    EXPECT_THAT(Evaluate().Points, ElementsAre(origin, origin + Up * 3.0f));
    // The top of the screen belongs to the header: a lift that ends there is no way out.
    const Camera& camera = Stage().PilotCamera();
    float underHeader = origin.y + 3;
    while (camera.WorldToViewport(Vec3(origin.x, underHeader, origin.z)).y <= 0.94f) underHeader += 0.01f;
    EXPECT_EQ(Solver::Evaluate(*bag, camera, underHeader - 0.02f, {}, 0.018f).State, ExtractionState::Tap);
    const ExtractionPlan nearer = Solver::Evaluate(*bag, camera, underHeader, {}, 0.018f);
    ASSERT_EQ(nearer.State, ExtractionState::DragOnly) << "a slide toward the camera lowers the lift on the screen";
    EXPECT_LE(camera.WorldToViewport(nearer.Points.at(2)).y, 0.94f);

    Wall({0, 0.7f, 0.2f}, {0.5f, 0.2f, 0.5f});
    const ExtractionPlan plain = Evaluate();
    ASSERT_EQ(plain.State, ExtractionState::DragOnly);
    EXPECT_LT(Distance(plain.Points[1], origin + Back * 0.6f), 0.001f);
    EXPECT_LT(Evaluate(Vec2(-50, 0)).Points.at(1).x, origin.x - 0.5f);
    EXPECT_GT(Evaluate(Vec2(50, 0)).Points.at(1).x, origin.x + 0.5f);

    for (const Vec3& side : {Left, Right, Back}) Wall(side * 0.7f + Down * 0.3f, Vec3(0.3f));
    const ExtractionPlan caged = Evaluate();
    EXPECT_EQ(caged.State, ExtractionState::Blocked);
    EXPECT_TRUE(caged.HasComfortableGrip);
}

TEST_F(SolverTest, GripMovesToWhatShowsAndNeedsAFingertipOfIt) {
    SceneObject& cover = Wall(Stage().ViewForward() * -4.0f + Left * 1.4f, Vec3(3));
    const auto point = Solver::TryGetComfortablePickPoint(*bag, Stage().PilotCamera(), 0.018f);
    ASSERT_TRUE(point);
    EXPECT_GT(point->x, ScreenPoint(*bag).x + 20);

    cover.SetPosition(cover.Position() + Right * 0.25f);
    EXPECT_FALSE(Evaluate().HasComfortableGrip);
}

} // namespace

} // namespace ostravel
