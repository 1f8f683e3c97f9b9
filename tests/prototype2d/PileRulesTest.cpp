/*
 * Checks the rules that act on a lying pile: which bags are free, which one gets a hint, and how
 * neighbours sag when a bag is taken away. Tests lay a few bags by hand and call the rule objects
 * directly, so no controller refreshes anything for them. Eligibility has to be refreshed after
 * laying the bags, before it is read or hints are scheduled. The random parts of a settle come
 * from a hash of seed, removed bag and moved bag, which lets tests expect exact numbers.
 */
#include "PrototypeTest.h"

namespace ostravel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum BagColorId;

// Bag width as the coverage rule sees it. A neighbour shifted by Side * (1 - c) covers the share c
// of the bag.
constexpr float Side = 1.48f;

/// A pile of a few bags beside the four lanes, with nobody at the pointer.
class SmallPile : public PrototypeTest {
protected:
    void Lay(std::vector<BagSpawnData> bags, int seed = 1) {
        pile.Clear();
        pile.Fill({seed, std::move(bags), {}});
    }

    void SetUp() override {
        SceneObject& root = SceneObject::Create("Scene");
        lanes.CreateConveyors(root);
        pile.Build(root);
    }

    // Repairs and settles run over several frames and need a component to run on. The blue lane
    // merely lends itself.
    Component& Host() { return *lanes.Of(Blue); }
    BagPiece& At(int id) {
        // An id that is not in the pile makes at() throw.
        return *pile.Where([id](const BagPiece& bag) { return bag.Id() == id; }).at(0);
    }

    static BagSpawnData Upon(int id, Vec2 position, int layer, int supportA, int supportB = NoSupport) {
        BagSpawnData bag = Case(id, position);
        bag.Layer = layer;
        bag.SupportA = supportA;
        bag.SupportB = supportB;
        return bag;
    }

    void TakeAway(int id) {
        BagPiece& bag = At(id);
        // The bag leaves the pile first, so the settle sees just those that remain. Its home is
        // still read afterwards, because the settle spreads from there.
        pile.Remove(bag);
        Host().Run(settle.SettleAfterRemoval(id, bag.HomePosition()));
        RunSeconds(0.4);
    }

    /// The ids of the bags that start a hint within that time, in order.
    std::vector<int> WatchHints(TapHints& hints, double seconds) {
        std::vector<int> started;
        bool playing = false;
        for (int frame = 0; frame < seconds * 60; ++frame) {
            RunFrame();
            hints.TryPlayIdleTapHint();
            const auto now = IdsOf(pile.Where([](const BagPiece& bag) { return bag.IsTapHintPlaying(); }));
            // Counts a hint on the frame where playing changes from no to yes, so a hint lasting
            // many frames is listed once.
            if (!std::exchange(playing, !now.empty())) started.insert(started.end(), now.begin(), now.end());
        }
        return started;
    }

    // The rules below are built from the pile and the lanes. Members are constructed in this
    // order, so those two have to stay first.
    LaneRow lanes;
    SpritePile pile;
    PileEligibility eligibility{pile, lanes};
    LocalSettle settle{pile};
};

TEST_F(SmallPile, CoverageDecidesBetweenTapDragAndBlocked) {
    const struct {
        // The shares sit just either side of the two limits, 0.12 for tapping and 0.48 for
        // dragging.
        float covered;
        bool tap, drag;
    } cases[] = {{0.119f, true, true}, {0.121f, false, true}, {0.479f, false, true}, {0.481f, false, false}};
    for (const auto& [covered, tap, drag] : cases) {
        Lay({Case(0, {0, -4}), Case(1, {Side * (1 - covered), -4})});
        eligibility.RefreshEligibility();
        EXPECT_EQ(std::pair(At(0).TapEligible(), At(0).DragEligible()), std::pair(tap, drag)) << covered;
        EXPECT_TRUE(At(1).TapEligible());
    }

    Lay({Case(0, {0, -4}), Case(1, {Side * 0.7f, -4}), Case(2, {Side * 0.7f, -4})});
    // Both covering bags hide the same 0.3, yet the estimate adds them up to 0.6. It is a sum per
    // bag, not the area really hidden.
    EXPECT_NEAR(eligibility.EstimateCoverage(At(0)), 0.6, 0.001);
}

TEST_F(SmallPile, WhenOnlyYellowIsFreeTheTopmostOtherBagIsForcedUntilTheRepair) {
    Lay({Case(0, {0, -4}, Green), Case(1, {0, -4}, Red), Case(2, {0, -4}, Yellow)});
    // The refresh returns the bags that have just become eligible, which is why repeating it gives
    // an empty list.
    EXPECT_THAT(IdsOf(eligibility.RefreshEligibility()), ElementsAre(1, 2));
    EXPECT_GT(At(1).SelectionPriority(), At(2).SelectionPriority());
    EXPECT_THAT(eligibility.RefreshEligibility(), IsEmpty());

    Host().Run(lanes.YellowLane()->Repair());
    RunSeconds(2);
    eligibility.RefreshEligibility();
    EXPECT_FALSE(At(1).IsEligible());
    EXPECT_LT(At(1).SelectionPriority(), At(2).SelectionPriority());
}

TEST_F(SmallPile, HintsShowTheTopmostFreeBagThenTakeTurnsAndYieldToThePlayer) {
    PlayState state;
    TapHints hints(Host(), state, pile, lanes);
    Lay({Case(0, {-2, -4}), Case(1, {0, -4}, Red), Case(2, {2, -4}, Yellow)});
    hints.ScheduleTapHintSequence(eligibility.RefreshEligibility(), 0.32f);
    // Bag 2 lies on top but is yellow, and its lane is broken, so the first hint goes to bag 1.
    EXPECT_THAT(WatchHints(hints, 5.5), ElementsAre(1));
    EXPECT_THAT(WatchHints(hints, 12.5), ElementsAre(1, 0, 1));

    hints.ScheduleTapHintSequence(hints.GetTapHintCandidates(), 0.32f);
    hints.RegisterPlayerActivity();
    EXPECT_THAT(WatchHints(hints, 3.5), IsEmpty());
    // A bag on its way holds the hints back without cancelling them. The one that came due
    // meanwhile plays as soon as the count is 0 again, and it is bag 0's turn.
    state.activeRouteAnimations = 1;
    EXPECT_THAT(WatchHints(hints, 2), IsEmpty());
    state.activeRouteAnimations = 0;
    EXPECT_THAT(WatchHints(hints, 0.1), ElementsAre(0));
}

TEST_F(SmallPile, SettleBitsNeverChange) {
    EXPECT_EQ(LocalSettle::DeterministicSettleBits(0, 0, 0), 0U);
    EXPECT_EQ(LocalSettle::DeterministicSettleBits(1, 0, 0), 0x01FCE552U);
    EXPECT_EQ(LocalSettle::DeterministicSettleBits(58401, 12, 3), 0xFE065AE7U);
    // The rank is the same 32 bits read as a signed number: 0xFE065AE7 - 2^32 = -33137945.
    EXPECT_EQ(LocalSettle::DeterministicSettleRank(58401, 12, 3), -33137945);
}

TEST_F(SmallPile, ABagSagsTowardTheSupportThatIsLeft) {
    Lay({Case(1, {0.4f, -5}), Upon(3, {0, -4}, 2, 12, 1), Case(12, {-0.4f, -5})}, 58401);
    TakeAway(12);
    EXPECT_THAT(settle.LastLocalSettleMovedIds(), ElementsAre(3));
    // Both numbers come from the hash 0xFE065AE7 for seed 58401, removed bag 12 and moved bag 3.
    // Its low 16 bits are 23271 and shift x by -0.005, within 0.018 either way. Shifted right by
    // 17 it gives 32515, which turns the bag by about 2.39 out of a range from 1.1 to 2.4.
    EXPECT_THAT(At(3).HomePosition(), IsCloseTo(Vec3(0.088f + (23271 / 32767.5f - 1) * 0.018f, -4.065f, 0)));
    EXPECT_NEAR(At(3).Home().Angle(), -(1.1 + 1.3 * 32515 / 32767), 0.001);
    EXPECT_EQ(std::pair(At(3).SupportA(), At(3).SupportB()), std::pair(NoSupport, 1));

    TakeAway(3);
    EXPECT_EQ(settle.LastRemovedBagId(), 3);
    EXPECT_THAT(settle.LastLocalSettleMovedIds(), IsEmpty());
}

TEST_F(SmallPile, ASettleCascadesToNearBagsAndMovesFourAtMost) {
    Lay({Case(0, {0, -5}), Case(1, {1, -5}), Upon(2, {0, -4.5f}, 2, 0), Upon(3, {0, -4}, 4, 2),
         Upon(4, {0, -2.5f}, 4, 2)});
    TakeAway(0);
    // Bag 3 follows because it rests on bag 2 and is near. Bag 4 rests on bag 2 as well but lies 2
    // above it, too far for the cascade.
    EXPECT_THAT(settle.LastLocalSettleMovedIds(), ElementsAre(2, 3));
    EXPECT_EQ(At(2).SupportA(), 1);

    std::vector bags{Case(0, {0, -5})};
    std::map<int, int> idsByRank;
    for (int id = 1; id <= 5; ++id) {
        bags.push_back(Upon(id, {0, -4}, 2, 0));
        idsByRank[LocalSettle::DeterministicSettleRank(1, 0, id)] = id;
    }
    Lay(bags);
    TakeAway(0);
    EXPECT_THAT(settle.LastLocalSettleMovedIds(), testing::SizeIs(4));
    // All five bags lost the same support, so rank decides. The map sorts by rank, and its last
    // entry, the highest, is the one left out.
    EXPECT_THAT(settle.LastLocalSettleMovedIds(), testing::Not(testing::Contains(idsByRank.rbegin()->second)));
}

TEST_F(SmallPile, ASettleStepStopsAtTheEdgeOfThePlatform) {
    Lay({Case(0, {0, -4}), Case(1, {0, -6.9f})});
    // A step of 0.2 is asked for, but a single step is cut to 0.18.
    EXPECT_THAT(LocalSettle::FindValidLocalSettleTarget(At(0), Down * 0.2f), IsCloseTo(Vec3(0, -4.18f, 0)));
    const Vec3 target = LocalSettle::FindValidLocalSettleTarget(At(1), Down * 0.18f);
    EXPECT_TRUE(At(1).IsValidRestingPlacement(target, 0));
    // The target must be the last valid spot: another 0.001 down is already off the platform.
    EXPECT_FALSE(At(1).IsValidRestingPlacement(target + Down * 0.001f, 0));
}

} // namespace

} // namespace ostravel
