/*
 * Checks the service cart, which collects the yellow bags once nothing else is left to sort.
 * CallCart brings each test to the moment when collecting starts, and from there the tests let it
 * finish, block it, interrupt it or take away its picture. The heap's collecting flag and the
 * tally's collected count tell how far it has come.
 */
#include "ModeTest.h"
#include "engine/storage/Resources.h"

namespace ostravel {
namespace {

class LikenessCartTest : public ModeTest {
protected:
    static constexpr int Highest = 8;

    /// Sends the last bag that is not yellow, which leaves five.
    void CallCart(const GameOptions& options) {
        Open(options);
        // Ids 4 to 8 are the five yellow bags. Id 8 lies 0.85 above the middle one, which makes it
        // the first to be loaded.
        Arrange({{Blue, {0, 0.45f, -1.8f}},
                 {4, Leftward},
                 {5, Middle},
                 {6, Rightward},
                 {7, {0, 0.45f, 2.8f}},
                 {Highest, Middle + Up * 0.85f}});
        player.Tap(Bag(Blue));
        ASSERT_TRUE(RunUntil([&] { return GetHeap().IsCollectingService; }, 5));
    }
    void RunUntilLoaded(int count) {
        ASSERT_TRUE(RunUntil([&] { return Pilot().Tally().ServiceCollectedCount == count; }, 20));
    }
    // The result is null while there is no cart, and the tests use it as a condition.
    static SceneObject* Cart() { return Scenes::FindObject("Service baggage cart"); }
};

TEST_F(LikenessCartTest, CartLoadsTheHighestBagFirstInRowsOfFourAndDrivesOff) {
    CallCart(Likeness);
    RunUntilLoaded(5);
    const auto cargo = Cart()->GetAllInTree<PilotBag>();
    ASSERT_EQ(cargo.size(), 5);
    EXPECT_EQ(cargo[0]->Id, Highest);
    // Places in a row are 0.48 apart: the fourth lies at -1.14 + 3 * 0.48 = 0.3. The fifth begins
    // a new row at -1.14 again, 0.3 higher and 0.02 further back along z.
    EXPECT_LT(Distance(cargo[0]->Object().LocalPosition(), Vec3(-1.14f, 0.48f, -0.02f)), 0.001f);
    EXPECT_LT(Distance(cargo[3]->Object().LocalPosition(), Vec3(0.3f, 0.48f, -0.02f)), 0.001f);
    EXPECT_LT(Distance(cargo[4]->Object().LocalPosition(), Vec3(-1.14f, 0.78f, -0.04f)), 0.001f);

    player.Wait();
    RunFrame();
    EXPECT_EQ(Hint(), "game.hint.good_shift");
    EXPECT_FALSE(Cart() || GetHeap().IsCollectingService || Bag(Highest).IsActive());
    EXPECT_LT(ScreenPoint(Bag(Highest)).x, 0) << "it should have ridden out of view";
}

TEST_F(LikenessCartTest, CartThatCanReachNoBagGivesUpAndANewHeapRecovers) {
    for (const GameOptions& options : {Likeness, FeelDrag}) {
        CallCart(options);
        // The slab lies over the whole heap and cuts off the way up. It has to be switched off
        // before the new pile, which would otherwise meet it too.
        SceneObject& lid = AddBlock(Stage().PileCenter() + Up * 2.2f, {12, 0.2f, 12});
        player.Wait();
        RunFrame();
        EXPECT_EQ(Hint(), "game.hint.no_path");
        EXPECT_FALSE(Pilot().IsReady() || Cart() || GetHeap().IsCollectingService);

        lid.SetActive(false);
        player.PressNewPile();
        RunUntilQuiet();
        EXPECT_EQ(Pilot().RemainingCount(), 48);
    }
}

TEST_F(LikenessCartTest, NewHeapInTheFeelDragModeSendsTheCartAwayBetweenTwoBags) {
    CallCart(FeelDrag);
    RunUntilLoaded(1);
    player.PressNewPile();
    EXPECT_EQ(Hint(), "game.hint.finishing");
    // One of the five bags is loaded, so 4 remain. If the cart took another, the count would turn
    // to 3; seeing 48 as the first change proves that it stopped in between.
    ASSERT_TRUE(RunUntil([&] { return Pilot().RemainingCount() != 4; }, 10));
    EXPECT_EQ(Pilot().RemainingCount(), 48);
    EXPECT_FALSE(Cart());
}

TEST_F(LikenessCartTest, MissingPictureIsReportedAndTheRepairStillFinishesTheHeap) {
    CallCart(Likeness);
    // The pictures vanish after the collecting has begun, so the failure strikes a cart already
    // called for.
    Resources::Hide("ProductionArt/");
    player.Wait();
    EXPECT_THAT(Logs().Take(LogLevel::Error), testing::ElementsAre(testing::HasSubstr("Service cart art is missing.")));
    EXPECT_EQ(player.SortHeap(), DevelopmentBot::Outcome::Emptied);
}

} // namespace

} // namespace ostravel
