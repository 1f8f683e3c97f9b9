/*
 * Plays the game from startup through the tour, the sorting and the victory screen, with a bot
 * doing the work, and checks what is left behind in the counter, the tally and the local
 * statistics. The helpers do the shared stretches and contain fatal asserts, which only leave the
 * helper itself; callers wrap them in ASSERT_NO_FATAL_FAILURE so that the test stops as well.
 */
#include "engine/storage/Resources.h"
#include "foundation/AdGamePause.h"
#include "foundation/preferences/AdvertisingConsent.h"
#include "hall/ConveyorLane.h"
#include "menus/LocalRidazorStats.h"
#include "presentation/PresentationTest.h"

namespace ostravel {
namespace {

class WholeGame : public PresentationTest {
protected:
    void PlayThroughTheTour() {
        PlayFromStartup(3);
        TourHost& tour = Presentation().Tour();
        ASSERT_TRUE(RunUntil([&] { return tour.TourOpen(); }, 10));
        // The last step is included because its Next button closes the tour. The tap for step 0
        // leads to step 1, and the tap for LastStep ends it.
        for (int step = 0; step <= RidazorTourWindow::LastStep; ++step) {
            EXPECT_EQ(tour.TourStep(), step);
            RunSeconds(0.5);
            Tap(tour.TourNextScreenPoint());
        }
        ASSERT_FALSE(tour.TourOpen());
        RunUntilQuiet();
    }

    void SortToVictory() {
        ASSERT_TRUE(bot.SortHeap());
        ASSERT_TRUE(RunUntilVictory());
        // Gives the displayed counter time to catch up with the last bag before it is compared.
        RunSeconds(2);
        EXPECT_EQ(Count(), "48");
        EXPECT_EQ(Presentation().Counter().DisplayedProgress(), 1);
        EXPECT_FALSE(Presentation().Sign().RepairSignVisible());
        EXPECT_EQ(LocalRidazorStats::Instance().Baggage(), 48);
        EXPECT_EQ(LocalRidazorStats::Instance().Heaps(), 1);
    }
};

TEST_F(WholeGame, WithTheLaneRepairedEveryBagRidesABeltAndAnotherPileFollows) {
    ASSERT_NO_FATAL_FAILURE(PlayThroughTheTour());
    // The sign repairs for nothing, so no advert is ever prepared, even with consent.
    AdvertisingConsent::Grant();
    RunSeconds(0.5);
    EXPECT_EQ(Presentation().Adverts().RepairAdState(), AdvertState::Idle);
    bot.TapRepairSign();
    ASSERT_NO_FATAL_FAILURE(SortToVictory());
    EXPECT_EQ(Pilot().Tally().ServiceCollectedCount, 0);
    EXPECT_EQ(Presentation().Adverts().RewardedRepairCount(), 0);

    Tap(Stage().Root().GetInTree<VictoryBaggageTag>()->ContinueScreenPoint());
    RunFrames(3);
    EXPECT_FALSE(Pilot().Finish().VictoryVisible());
    EXPECT_EQ(Count(), "0");
    EXPECT_EQ(Presentation().Counter().DisplayedProgress(), 0);
    RunUntilQuiet();
    // A repair lasts for one pile: the sign is back with the next one. The tour, in contrast,
    // isn't shown again.
    EXPECT_TRUE(Presentation().Sign().RepairSignVisible());
    EXPECT_FALSE(Presentation().Tour().TourOpen());

    // Leaves a single bag, so one double tap finishes the second pile. The statistics add up
    // across piles: 48 + 1 = 49 bags and 2 heaps.
    Arrange({{Blue, Middle}});
    ASSERT_TRUE(bot.DoubleTap(Bag(Blue)));
    ASSERT_TRUE(RunUntilVictory());
    EXPECT_EQ(LocalRidazorStats::Instance().Baggage(), 49);
    EXPECT_EQ(LocalRidazorStats::Instance().Heaps(), 2);
}

TEST_F(WholeGame, WithTheLaneLeftBrokenTheCartTakesTheYellowBags) {
    ASSERT_NO_FATAL_FAILURE(PlayThroughTheTour());
    // Counted before sorting, while the yellow bags are still among the remaining ones.
    const auto yellow = std::ranges::count(GetHeap().Remaining(), BagColorId::Yellow, &PilotBag::Color);
    ASSERT_NO_FATAL_FAILURE(SortToVictory());
    EXPECT_EQ(Pilot().Tally().ServiceCollectedCount, yellow);
    EXPECT_FALSE(Stage().Root().Find("Service baggage cart"));

    // Presses the menu button of the victory screen.
    Tap(At(0.5f, 0.067f));
    EXPECT_TRUE(Presentation().Menu().InMainMenu());
}

TEST_F(WholeGame, LanesDrawnWithoutTheirArtworkStillCarryEveryBag) {
    const GameOptions game{.scene = GameScene, .seed = 1};
    Restart([&] { RegisterScenes(game); }, GameHooks(game), game.scene);
    // Hidden before the first frame runs, and the assert after it confirms that the lane really
    // did go without its artwork.
    Resources::Hide("ProductionArt/V9/Machine/Conveyors/");
    RunFrame();
    ASSERT_FALSE(Lane(BagColorId::Yellow).UsesProductionArtwork());
    RunUntilQuiet();
    bot.TapRepairSign();
    ASSERT_TRUE(RunUntil([&] { return Lane(BagColorId::Yellow).IsOperational(); }, 10));
    ASSERT_TRUE(bot.SortHeap());
    ASSERT_TRUE(RunUntilVictory());
    EXPECT_EQ(Pilot().Tally().ServiceCollectedCount, 0);
    // The bot must also have made some wrong drops or flicks, so the run covers more than straight
    // deliveries.
    EXPECT_GT(bot.Tried().wrongDrops + bot.Tried().flicks, 0);
}

TEST_F(WholeGame, BagOrHeapReportedTwiceCountsOnce) {
    LaunchGame();
    StatisticsHooks& statistics = *Pilot().Context().presentation.statistics;
    for (int report = 0; report < 2; ++report) {
        // Reports the same bag and the same heap in both passes, so a plain counter would end at
        // 2.
        statistics.RecordSortedBaggage(Bag(Blue));
        statistics.RecordCompletedHeap();
    }
    EXPECT_EQ(LocalRidazorStats::Instance().Baggage(), 1);
    EXPECT_EQ(LocalRidazorStats::Instance().Heaps(), 1);
}

} // namespace

} // namespace ostravel
