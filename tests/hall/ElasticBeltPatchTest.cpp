/*
 * Pulls on a blue lane's belt and checks the grid that stands in for the belt sprite while it is
 * deformed. The sprite is shown at rest and the grid during a pull, never both at once in these
 * checks. Time passes through the engine, but the patch changes only when Tick is called, so
 * TickFor runs the clock first and ticks once afterwards.
 */
#include "hall/ElasticBeltPatch.h"

#include "HallTest.h"

namespace ostravel {
namespace {

class BeltPatch : public HallTest {
protected:
    void TickFor(double seconds) {
        RunSeconds(seconds);
        patch.Tick();
    }

    /// The belt's right edge in that row of the grid, in fractions of the belt from its centre.
    Vec2 Edge(int row) const {
        // A row has five vertices, so + 4 picks its last. Rows lie 0.025 apart from -0.5 upwards:
        // row 0 is the lower end, row 4 is at -0.4 and row 20 is the middle.
        return Vec2(grid.GetMesh()->Vertices()[row * 5 + 4].position) / Vec2(belt.LocalBounds().Size());
    }

    SpriteRenderer& belt = *EmptyHall().Lane(BagColorId::Blue).BeltSurfaceRenderer();
    ElasticBeltPatch patch{belt};
    // Must be declared after the patch, whose construction puts the grid under the belt's object.
    const MeshRenderer& grid = *belt.Object().GetInTree<MeshRenderer>();
};

TEST_F(BeltPatch, APullDentsTheMovingBeltAroundThePointAndLetsGoByItself) {
    TickFor(0.1);
    EXPECT_TRUE(belt.IsLive() && !grid.IsLive());

    patch.PullAt(belt.Object().Position());
    EXPECT_EQ(grid.Overrides().GetTexture("_MainTex"), belt.GetSprite()->GetTexture());
    TickFor(0.3);
    EXPECT_TRUE(grid.IsLive() && !belt.IsLive());
    // At full pull the middle row shrinks to 87% of its width and sinks by 0.028 of the belt's
    // length, while row 4 is too far away to move.
    EXPECT_THAT(Edge(20), IsNear(Vec2(0.5f * 0.87f, -0.028f)));
    EXPECT_THAT(Edge(4), IsNear(Vec2(0.5f, -0.4f)));
    EXPECT_EQ(grid.Overrides().GetFloat("_BeltPhase"), belt.Overrides().GetFloat("_BeltPhase"));

    TickFor(0.75);
    EXPECT_FALSE(patch.Active());
    EXPECT_TRUE(belt.IsLive() && !grid.IsLive());
}

TEST_F(BeltPatch, AnEarlyReleaseSpringsFromTheFullDentAndOvershoots) {
    patch.PullAt(belt.Object().Position());
    TickFor(0.1);
    patch.Release();
    TickFor(0);
    // Release came at 0.1 seconds, yet the spring starts from the same full depth that a longer
    // pull reaches.
    EXPECT_NEAR(Edge(20).y, -0.028f, 1e-4f);
    TickFor(0.15);
    EXPECT_GT(Edge(20).y, 0.005f);
    TickFor(0.35);
    EXPECT_TRUE(patch.Active());
    TickFor(0.05);
    // The spring lasts more than 0.5 and at most 0.55 seconds after the release.
    EXPECT_FALSE(patch.Active());
}

TEST_F(BeltPatch, APullBeyondTheEndPinchesItButDoesNotMoveIt) {
    patch.PullAt(belt.Object().Position() + Down * 9.0f);
    TickFor(0.3);
    // The pull is held to the belt's end: the row narrows but stays at -0.5, so the belt does not
    // tear away from its frame.
    EXPECT_THAT(Edge(0), IsNear(Vec2(0.5f * 0.87f, -0.5f)));
}

TEST_F(BeltPatch, DisposingShowsTheBeltAgainAndIsSafeAfterItHasGone) {
    ElasticBeltPatch late(belt);
    patch.PullAt({});
    patch.Dispose();
    RunFrame();
    EXPECT_TRUE(belt.IsLive());
    // The one child left is the grid of the second patch, so disposing the first removed its own
    // grid and nothing else.
    EXPECT_EQ(belt.Object().Children().size(), 1U);

    belt.Object().Destroy();
    RunFrame();
    EXPECT_NO_THROW(late.Dispose());
}

} // namespace

} // namespace ostravel
