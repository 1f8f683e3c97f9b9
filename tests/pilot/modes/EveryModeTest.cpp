/*
 * Runs the same three stories in four development modes: emptying the heap, refusing a drop, and
 * repairing the yellow lane. The parameter carries what differs between the modes, namely the
 * options to open, the heap size and the expected hints. Bags are chosen from what the bot finds
 * takeable or arranged by id, so the tests don't depend on one particular heap.
 */
#include "ModeTest.h"
#include "engine/ui/TextLabel.h"

namespace ostravel {
namespace {

struct ModeCase {
    const char* name;
    GameOptions options;
    int bags;
    const char* doneHint;
    const char* returnedHint;
    const char* yellowHint;
};

// GoogleTest finds this by argument lookup, and PrintToStringParamName turns its output into the
// test's name. Names must therefore be unique and hold just letters, digits or underscores.
void PrintTo(const ModeCase& mode, std::ostream* out) {
    *out << mode.name;
}

class EveryMode : public ModeTest, public testing::WithParamInterface<ModeCase> {
protected:
    void SetUp() override { Open(GetParam().options); }
};

TEST_P(EveryMode, HeapSettlesIsEmptiedByHandAndMakesWayForAnother) {
    EXPECT_TRUE(Pilot().Settle().SettledWell());
    EXPECT_EQ(Pilot().RemainingCount(), GetParam().bags);

    ASSERT_EQ(player.SortHeap(), DevelopmentBot::Outcome::Emptied);
    EXPECT_EQ(Hint(), GetParam().doneHint);
    // Two endings are accepted: with the yellow lane working the service count must be 0,
    // otherwise exactly 12.
    EXPECT_EQ(Pilot().Tally().ServiceCollectedCount, GetHeap().IsYellowOperational() ? 0 : 12);
    EXPECT_EQ(Pilot().Context().hud.CountText()->Text(), "Baggage: 0");
    for (const auto& bag : Pilot().Bags()) EXPECT_FALSE(bag->IsActive()) << bag->Id;

    player.PressNewPile();
    RunUntilQuiet();
    EXPECT_EQ(Pilot().RemainingCount(), GetParam().bags);
    // A repair made for the old heap must not carry over to the new one.
    EXPECT_FALSE(GetHeap().IsYellowOperational());
    PilotBag& first = *player.Takeable().at(0);
    player.DropOn(first, first.Color);
    EXPECT_TRUE(first.Removed);
}

TEST_P(EveryMode, RefusedDropLeavesTheWholeHeapExactlyAsItWas) {
    RunSeconds(2);
    const Poses before = HeapPoses();
    PilotBag& bag = *player.Takeable().back();
    ASSERT_TRUE(player.PullOut(bag));
    // A blue bag goes to the red lane and any other colour to the blue lane, so the drop is wrong
    // whatever bag was picked.
    player.CarryTo(bag.Color == BagColorId::Blue ? BagColorId::Red : BagColorId::Blue);
    RunSeconds(1);
    // Had nothing moved, the equality after the refusal would prove nothing.
    ASSERT_NE(HeapPoses(), before);
    Release();
    player.Wait();

    EXPECT_EQ(Hint(), GetParam().returnedHint);
    EXPECT_EQ(HeapPoses(), before);
    // The second look catches a heap that was restored correctly but then starts to drift.
    RunSeconds(2);
    EXPECT_EQ(HeapPoses(), before) << "the heap should have gone back to sleep";
    for (const auto& each : Pilot().Bags()) EXPECT_FALSE(each->Body->IsKinematic());
    player.DropOn(bag, bag.Color);
    EXPECT_TRUE(bag.Removed);
}

TEST_P(EveryMode, YellowBagGoesBackUntilTheCornerHasRepairedItsLane) {
    // The yellow bag has another id in the modes without likeness.
    const int yellow = Pilot().Mode().likeness ? Yellow : 2;
    Arrange({{yellow, Middle}});
    player.Tap(Bag(yellow));
    player.Wait();
    EXPECT_EQ(Hint(), GetParam().yellowHint);
    EXPECT_EQ(Pilot().Tally().UnavailableRouteCount, Pilot().Mode().likeness ? 1 : 0);

    Tap(At(0.63f, 0.03f));
    Tap(At(0.8f, 0.053f));
    EXPECT_FALSE(Pilot().IsBusy()) << "those were beside the corner";
    player.PressRepair();
    player.Wait();
    EXPECT_EQ(Hint(), "game.hint.yellow_ready");

    // This is the heap's only bag, so sending it off also finishes the heap.
    player.Tap(Bag(yellow));
    player.Wait();
    EXPECT_EQ(Hint(), GetParam().doneHint);
}

// The options are copied from inline constants of ModeTest, which are defined earlier in this
// translation unit and so are initialised first. In Basic and Dense a refused yellow bag gets the
// same hint as any returned one.
const ModeCase Modes[] = {
    {"Basic", ModeTest::Basic, 12, "game.hint.done_new", "game.hint.suitcase_returned", "game.hint.suitcase_returned"},
    {"Dense", ModeTest::Dense, 48, "game.hint.done_new", "game.hint.suitcase_returned", "game.hint.suitcase_returned"},
    {"Likeness", ModeTest::Likeness, 48, "game.hint.good_shift", "game.hint.bag_returned", "game.hint.yellow_returned"},
    {"FeelDrag", ModeTest::FeelDrag, 48, "game.hint.good_shift", "game.hint.bag_returned", "game.hint.yellow_closed"},
};
INSTANTIATE_TEST_SUITE_P(Development, EveryMode, testing::ValuesIn(Modes), testing::PrintToStringParamName());

} // namespace

} // namespace ostravel
