/*
 * Checks the drag mode from the support graph up to the delivery: what rests on what, when a pull
 * commits, which way a pinned bag leaves, and what a refusal restores. Most tests arrange a few
 * bags, steer the finger relative to the press point and read the hold, the hint and the tally.
 * Time has to run between finger moves wherever the bag's own position is checked, because the bag
 * follows over several frames.
 */
#include "pilot/modes/FeelDragPlay.h"

#include "ModeTest.h"

#include <nlohmann/json.hpp>

namespace ostravel {
namespace {

class FeelDragPlayTest : public ModeTest {
protected:
    void SetUp() override { Open(FeelDrag); }

    // The cast to a reference throws if another kind of mode is open, so a wrong setup fails at
    // once.
    const SupportGraph& Supports() { return dynamic_cast<FeelDragPlay&>(Pilot().Development()).Supports(); }
    // Green lies over Blue, which leaves Blue to be dragged but not tapped. A failed assertion
    // ends just this helper, not the test that called it.
    void PinBlue() {
        Arrange({{Blue, Middle}, {Green, Covering}});
        ASSERT_EQ(Bag(Blue).ExtractionState, ExtractionState::DragOnly);
    }
    /// Blue carries Green, which carries Red; another bag lies close beside Blue.
    void StackThree() {
        Arrange({{Blue, Middle}, {Green, Covering}, {Red, Covering + Up * 0.85f}, {OtherBlue, Middle + Right * 1.75f}});
    }
    /// To that far from the press, in screen widths.
    void Nudge(float x, float y) { MoveTo(GetHold().pressScreen + Vec2(x, y) * Width()); }
};

TEST_F(FeelDragPlayTest, BagThatCarriesTwoOthersIsHeldBackUntilTheTopOneHasGone) {
    StackThree();
    // The count goes through the whole stack: Green rests on Blue directly and Red by way of
    // Green, which makes 2.
    EXPECT_EQ(Supports().GetSupportedAboveCount(Bag(Blue)), 2);
    EXPECT_EQ(Supports().GetSupportedAboveCount(Bag(OtherBlue)), 0);
    // The bag named is the top of the stack, not Green, which touches Blue directly.
    EXPECT_EQ(Supports().GetPressureUpperOwner(Bag(Blue)), &Bag(Red));
    player.Tap(Bag(Blue));
    EXPECT_EQ(Hint(), "game.hint.bag_above");
    EXPECT_EQ(Pilot().BlockedPickCount(), 1);

    player.Tap(Bag(Red));
    player.Wait();
    // Blue still carries Green here, so a load of one bag doesn't hold it back.
    EXPECT_EQ(Supports().GetPressureReason(Bag(Blue)), FeelPressureReason::None);
    player.DropOn(Bag(Blue), BagColorId::Blue);
    EXPECT_TRUE(Bag(Blue).Removed);
    EXPECT_GT(Pilot().Tally().LastEarlyNeighborMotion, 0.3f) << "the cover falls while the bag is still carried";
}

TEST_F(FeelDragPlayTest, DiagnosticsTellWhatRestsOnWhat) {
    StackThree();
    const auto proof = nlohmann::json::parse(Supports().GetFeelSupportDiagnostics());
    EXPECT_EQ(proof["probeDistance"], 0.035);
    // Four bags give two edges, Blue to Green and Green to Red; the other blue bag beside them has
    // none. The assertion guards the indexing that follows.
    ASSERT_EQ(proof["edges"].size(), 2);
    EXPECT_EQ(proof["edges"][0]["lower"], Blue);
    EXPECT_EQ(proof["edges"][0]["upper"], Green);
    EXPECT_GT(proof["edges"][0]["upNormal"]["y"], 0.9);

    ASSERT_EQ(proof["owners"].size(), 4);
    const auto& blue = proof["owners"][0];
    EXPECT_EQ(blue["state"], "Blocked");
    EXPECT_EQ(blue["reason"], "SupportingLoad");
    EXPECT_EQ(blue["directUpper"], nlohmann::json::array({Green}));
    EXPECT_EQ(blue["transitiveUpper"], nlohmann::json::array({Green, Red}));
}

TEST_F(FeelDragPlayTest, PullCommitsPastItsThresholdAndNeverFallsBack) {
    Arrange({{Blue, Middle}});
    const Vec3 rest = Bag(Blue).Position();
    player.Grab(Bag(Blue));
    // A move of 0.017 widths is too short to start the hold.
    Nudge(0.017f, 0);
    EXPECT_FALSE(GetHold().holdStarted);

    // After 0.025 widths the pull can still be undone: back at the press point the bag returns to
    // its exact rest and its support was never released.
    Nudge(0.025f, 0);
    RunSeconds(0.5);
    Nudge(0, 0);
    RunSeconds(0.5);
    EXPECT_EQ(Bag(Blue).Position(), rest);
    EXPECT_FALSE(Pilot().IsSupportReleased());

    // At 0.06 widths the support is released and the bag has risen 0.6 of the way from its rest to
    // the carry height.
    Nudge(0.06f, 0);
    RunSeconds(0.5);
    EXPECT_NEAR(Bag(Blue).Position().y, Lerp(rest.y, GetHeap().carryHeight, 0.6f), 0.001f);
    EXPECT_TRUE(Pilot().IsSupportReleased());

    // A further 0.003 widths completes the extraction. Moving the finger back to the press point
    // no longer undoes it.
    Nudge(0.063f, 0);
    Nudge(0, 0);
    RunSeconds(0.5);
    EXPECT_TRUE(GetHold().holdExtracted);
    EXPECT_EQ(Hint(), "game.hint.release_anywhere");
}

TEST_F(FeelDragPlayTest, PinnedBagTakesTheWayOutThatTheFingerAsksFor) {
    PinBlue();
    player.Tap(Bag(Blue));
    EXPECT_EQ(Hint(), "game.hint.pull_edge");
    EXPECT_FALSE(Bag(Green).Body->IsKinematic() || Pilot().HeldBag());

    // No way out leads up the screen, so the bag waits for a better direction.
    const Vec3 rest = Bag(Blue).Position();
    player.Grab(Bag(Blue));
    Nudge(0.001f, 0.1f);
    RunSeconds(0.3);
    EXPECT_EQ(Bag(Blue).Position(), rest);

    // The same hold goes on; turning the finger to the left is enough to let the bag out on that
    // side.
    Nudge(-0.1f, 0);
    ASSERT_TRUE(RunUntil([&] { return Pilot().IsSupportReleased(); }, 1));
    EXPECT_LT(Bag(Blue).Position().x, rest.x - 1);
}

TEST_F(FeelDragPlayTest, RefusalRewindsTheBagsThatFellAndNamesItsReason) {
    Arrange({{Yellow, Middle}, {Green, Covering}});
    const Poses before = HeapPoses();
    const float cover = HeightOf(Bag(Green));
    // Nothing has repaired the yellow lane in this test, so even the right colour is refused
    // there.
    ASSERT_TRUE(player.PullOut(Bag(Yellow)));
    player.CarryTo(BagColorId::Yellow);
    RunSeconds(1);
    // The cover must really have fallen, or the rewind would have nothing to restore.
    ASSERT_LT(HeightOf(Bag(Green)), cover - 0.5f);
    Release();
    player.Wait();
    EXPECT_EQ(HeapPoses(), before);
    EXPECT_EQ(Hint(), "game.hint.belt_closed");

    // For a green bag the yellow lane is the wrong one anyway, so the hint is the same but the
    // count stays at 1.
    player.DropOn(Bag(Green), BagColorId::Yellow);
    EXPECT_EQ(Hint(), "game.hint.belt_closed");
    EXPECT_EQ(Pilot().Tally().UnavailableRouteCount, 1) << "only a bag's own lane counts";
}

TEST_F(FeelDragPlayTest, QuickFlingAtTheLaneCountsOnlyWhenThePullWasCommitted) {
    // The green lane lies straight up the screen, which is no way out for a pinned bag.
    Arrange({{Green, Middle + Left * 0.9f}, {Blue, Covering + Left * 0.9f}});
    // The finger makes a tiny first move and then one leap to the lane, with no time run in
    // between by the test. Taking off the grab offset allows for the distance between finger and
    // bag.
    const auto fling = [&](int id) {
        player.Grab(Bag(id));
        MoveTo(GetHold().pressScreen + At(0, -0.01f));
        MoveTo(LanePoint(Bag(id).Color) - GetHold().feelGrabScreenOffset);
        Release();
        player.Wait();
        return Bag(id).Removed;
    };
    // The pinned green bag has to go first, because sending Blue away would free it.
    EXPECT_FALSE(fling(Green));
    EXPECT_EQ(Hint(), "game.hint.bag_returned");
    EXPECT_TRUE(fling(Blue));
    EXPECT_NEAR(Pilot().Tally().LastDeliveryEntryFraction, 0.4f, 0.001f);
}

TEST_F(FeelDragPlayTest, StalledBagFindsItsDetourInEveryHold) {
    Arrange({{Blue, Middle}});
    // A post on the carry plane, which catches the bag's left edge on its way to the lanes.
    const Bounds bounds = Bag(Blue).ContactShape->WorldBounds();
    // The post stands at the height of the carried bag, 1.5 past its far side and in line with its
    // left edge, so the bag meets it with one edge only.
    const Vec3 post(bounds.Min().x, GetHeap().carryHeight, bounds.Max().z + 1.5f);
    AddBlock(post, Vec3(0.2f));
    for (int hold = 1; hold <= 3; ++hold) {
        ASSERT_TRUE(player.PullOut(Bag(Blue)));
        MoveTo(GetHold().lastPointer + At(0, 0.3f));
        RunSeconds(1.5);
        // The log must grow by one line per hold, 1, 2 and then 3, and with search=1 in every
        // line, so the search count starts afresh with each grab.
        EXPECT_EQ(Logs().Count("P9 safe detour bag=1, search=1"), hold);
        EXPECT_GT(Bag(Blue).Position().z, post.z + 2);
        // Let go away from its lane, the bag returns, which the next PullOut relies on.
        Release();
        player.Wait();
    }
}

} // namespace

} // namespace ostravel
