/*
 * Plays the basic mode on small arranged heaps and reads the outcome from the hint, the blocked
 * pick count and the removal of bags. Every test begins with the mode that SetUp has opened, and
 * Arrange then leaves just the bags that the test needs. Results of a ride are read after
 * player.Wait.
 */
#include "ModeTest.h"

namespace ostravel {
namespace {

class BasicPlayTest : public ModeTest {
protected:
    // Id 2 is missing here; EveryModeTest taps it as the yellow bag of this mode.
    static constexpr int BlueCase = 0, GreenCase = 1, RedCase = 3;

    void SetUp() override { Open(Basic); }
};

TEST_F(BasicPlayTest, CoveredSuitcaseComesOutForwardUnlessAnotherStandsThere) {
    const Vec3 low(0, 0.5f, 1), cover(0, 1.45f, 1.6f), front(0, 0.5f, -1.4f);
    Arrange({{BlueCase, low}, {GreenCase, cover}, {RedCase, front}});
    player.Tap(Bag(BlueCase));
    EXPECT_EQ(Hint(), "game.hint.suitcase_above");
    EXPECT_EQ(Pilot().BlockedPickCount(), 1);

    // With the red suitcase gone from the front, the blue one can be grabbed although the green
    // one still lies above it.
    player.Tap(Bag(RedCase));
    player.Wait();
    const Vec3 rest = Bag(BlueCase).Position();
    const float coverHeight = HeightOf(Bag(GreenCase));
    player.Grab(Bag(BlueCase));
    RunSeconds(1);
    EXPECT_LT(Distance(Bag(BlueCase).Position(), rest + Vec3(0, 0.04f, -0.9f)), 0.001f);
    EXPECT_EQ(HeightOf(Bag(GreenCase)), coverHeight) << "the heap is frozen";

    Release();
    // This hint is soon replaced by the next one, so it has to be caught before Wait runs on.
    ASSERT_TRUE(RunUntil([&] { return Hint() == "game.hint.settling"; }, 2));
    player.Wait();
    EXPECT_EQ(Hint(), "game.hint.next_suitcase");
    EXPECT_LT(HeightOf(Bag(GreenCase)), coverHeight - 0.7f);
}

TEST_F(BasicPlayTest, DropCountsOnlyNearTheDockAndForTheFirstLaneThere) {
    Arrange({{GreenCase, Middle}});
    const Vec2 dock = LanePoint(BagColorId::Green, 0);
    // A refused drop must put the bag back, since the next call grabs the same one. The accepted
    // drop removes it and therefore comes last.
    const auto routedFrom = [&](Vec2 point) {
        player.Grab(Bag(GreenCase));
        DragTo(point, 0.2);
        Release();
        player.Wait();
        return Bag(GreenCase).Removed;
    };
    EXPECT_FALSE(routedFrom(dock + At(0.092f, 0)));
    EXPECT_FALSE(routedFrom(dock + At(0, 0.066f)));
    EXPECT_FALSE(routedFrom(ScreenPoint(Bag(GreenCase)) + At(0.03f, 0))) << "that far is a drag, not a tap";
    EXPECT_FALSE(routedFrom(LanePoint(BagColorId::Blue, 0) + At(0.089f, 0)));
    // Together with the refusals above, this puts the sideways limit between 0.088 and 0.092 and
    // the upright one between 0.064 and 0.066.
    EXPECT_TRUE(routedFrom(dock + At(0.088f, 0.064f)));
}

TEST_F(BasicPlayTest, NothingAnswersWhileASuitcaseRides) {
    Arrange({{BlueCase, Leftward}, {GreenCase, Rightward}});
    player.Tap(Bag(BlueCase));
    // All three inputs fall into the blue ride. One bag left of two shows that neither the second
    // tap nor the new pile was taken.
    player.Tap(Bag(GreenCase));
    player.PressNewPile();
    player.PressRepair();
    player.Wait();
    EXPECT_EQ(Pilot().RemainingCount(), 1);
    EXPECT_FALSE(GetHeap().IsYellowOperational());
}

} // namespace

} // namespace ostravel
