/*
 * Exercises the frozen heap, the careful mover, the recorded film of a hold and the deliveries,
 * with the test playing the hand's part. SetUp takes the middle bag and begins a hold, which
 * freezes its neighbours. From there a test carries the bag frame by frame, releases the heap's
 * support and then cancels, delivers or blocks the bag. The film recorded on the way is what a
 * cancelled hold is rewound with.
 */
#include "PilotTest.h"
#include "engine/scene/Scenes.h"

namespace ostravel {
namespace {

/// The machinery under the feel-drag hand, driven without that hand.
class FrozenHoldTest : public PilotTest {
protected:
    void SetUp() override {
        LaunchBare({.gameFeel = true, .directTouch = false});
        Arrange({{Blue, Middle}, {Green, Rightward}, {Red, Leftward}});
        // Press and pointer start on the bag's own screen point, so the hold begins without any
        // offset. The bag must be taken before the frozen hold begins, as that call works on the
        // held bag.
        GetHold().Take(Bag(Blue), GetHeap().PlanOf(Bag(Blue)), ScreenPoint(Bag(Blue)), ScreenPoint(Bag(Blue)));
        Pilot().Frozen().FeelBeginHold({});
        start = Bag(Blue).Position();
    }
    void Carry(Vec3 target, int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            // Moving comes before recording, so the film holds the pose just reached in this
            // frame.
            Pilot().Mover().FeelMoveSafely(target);
            Pilot().History().RecordFeelFrame(false);
            RunFrame();
        }
    }
    void LiftFree() {
        Carry(GetHold().heldPlan.Points.back(), 20);
        Pilot().Frozen().ReleaseFeelSupport();
        // Set by hand, because the drag that would notice the bag coming free is switched off in
        // this fixture.
        GetHold().holdExtracted = true;
    }

    Vec3 start;
};

TEST_F(FrozenHoldTest, CancelledHoldIsRewoundToExactlyHowItBegan) {
    EXPECT_TRUE(Bag(Green).Body->IsKinematic());
    const Vec3 neighbor = Bag(Green).Position();
    LiftFree();
    // Releasing a second time must change nothing: the event is counted once.
    Pilot().Frozen().ReleaseFeelSupport();
    EXPECT_EQ(Pilot().Tally().ReleaseEventCount, 1);
    // The neighbour is sent off on purpose, so that the rewind has a foreign movement to undo as
    // well.
    Bag(Green).Body->SetVelocity(Up * 2.0f + Forward);
    Carry(Bag(Blue).Position() + Left, 20);
    ASSERT_NE(Bag(Green).Position(), neighbor);

    Pilot().CancelPointer();
    RunSeconds(0.15);
    EXPECT_GT(Bag(Blue).Position().y, start.y + 0.2f) << "it should be on its way";
    RunSeconds(0.3);
    // Compared exactly, not within a tolerance: the rewind must end on the very pose the hold
    // began with.
    EXPECT_EQ(Bag(Blue).Position(), start);
    EXPECT_EQ(Bag(Green).Position(), neighbor);
    EXPECT_FALSE(Bag(Blue).Body->IsKinematic() || Pilot().IsBusy() || Pilot().HeldBag());
    EXPECT_EQ(GetHeap().feedback, "game.hint.bag_returned");
}

TEST_F(FrozenHoldTest, NewHeapWaitsUntilTheDeliveredBagHasGlidedAway) {
    LiftFree();
    Pilot().Deliveries().Start(Bag(Blue), 0.2f);
    ASSERT_TRUE(RunUntil([&] { return Bag(Blue).Removed; }, 2));
    Pilot().ResetPile();
    EXPECT_EQ(GetHeap().feedback, "game.hint.finishing");
    // The accepted bag still glides after it is marked removed. The new heap has to wait for that,
    // so the old count of two stands until the glide is over.
    ASSERT_TRUE(RunUntil([] { return Scenes::FindObject("Feel receiver depth") != nullptr; }, 2));
    EXPECT_EQ(Pilot().RemainingCount(), 2);
    RunUntilReady();
    EXPECT_EQ(Pilot().RemainingCount(), 48);
    EXPECT_FALSE(Scenes::FindObject("Feel receiver depth"));
}

TEST_F(FrozenHoldTest, DeliveryOfABagThatNeverComesFreeIsTakenBack) {
    // LiftFree is left out, so the bag never counts as extracted and the delivery must give up by
    // itself.
    Pilot().Deliveries().Start(Bag(Blue), 0);
    RunSeconds(5.6);
    EXPECT_EQ(GetHeap().feedback, "game.hint.route_changed");
    EXPECT_TRUE(IsQuiet());
}

TEST_F(FrozenHoldTest, StuckBagFindsADetourOnlyOnceTheHeapIsReleased) {
    Carry(start + Up * 1.2f, 10);
    const Vec3 from = Bag(Blue).Position();
    const Vec3 goal = from + Up * 4.0f;
    // A post that just catches the bag's left edge, from above.
    SceneObject& post = SceneObject::Create("Post");
    const Bounds bounds = Bag(Blue).ContactShape->WorldBounds();
    // The post is a cube of 0.2, so its underside lies 0.11 - 0.1 = 0.01 above the bag's top, and
    // half its width reaches over the bag's left edge.
    post.SetPosition({bounds.Min().x, bounds.Max().y + 0.11f, from.z});
    post.Add<BoxCollider>(Vec3(0.2f));

    Carry(goal, 30);
    EXPECT_GT(GetHold().feelStallTime, 0.4f);
    // The bag is blocked through many frames, yet this is logged once.
    EXPECT_EQ(Logs().Count("P9 blocked movement bag=1"), 1);
    EXPECT_EQ(Logs().Count("P9 safe detour"), 0);
    Pilot().Frozen().ReleaseFeelSupport();
    Carry(goal, 40);
    EXPECT_EQ(Logs().Count("P9 safe detour bag=1, search=1"), 1);
    EXPECT_EQ(Bag(Blue).Position(), goal);
}

TEST_F(FrozenHoldTest, FilmRecordsOnlyMotionAndIsThinnedWithItsEndsIntact) {
    HoldHistory& history = Pilot().History();
    Carry(start, 30);
    EXPECT_EQ(history.FrameCount(), 1);
    // With the one frame of the still bag this offers 1401 poses, of which 702 remain. The last
    // one, 1400 * 0.001 = 1.4 up, must survive the thinning, and so must the first.
    for (int frame = 1; frame <= 1400; ++frame) {
        Bag(Blue).Object().SetPosition(start + Up * (0.001f * frame));
        history.RecordFeelFrame(true);
    }
    EXPECT_EQ(history.FrameCount(), 702);
    history.Show(1);
    EXPECT_NEAR(Bag(Blue).Position().y, start.y + 1.4f, 1e-4f);
    history.Show(0);
    EXPECT_EQ(Bag(Blue).Position(), start);
}

TEST_F(FrozenHoldTest, FilmTakesATurnTooSmallToTellApartForNone) {
    HoldHistory& history = Pilot().History();
    Carry(start, 30);
    const Quat upright = Bag(Blue).Rotation();
    const auto framesAfterTurning = [&](float degrees) {
        // Turned from the upright pose each time, not from the last one: 0.155 degrees adds no
        // frame, 0.2 degrees does.
        Bag(Blue).Object().SetRotation(AngleAxis(degrees, Forward) * upright);
        RunSeconds(0.05f);
        history.RecordFeelFrame(false);
        return history.FrameCount();
    };
    EXPECT_EQ(framesAfterTurning(0.155f), 1);
    EXPECT_EQ(framesAfterTurning(0.2f), 2);
}

TEST_F(FrozenHoldTest, GestureStaysOnTheScreen) {
    const ExtractionPlan rightward{.Points = {start, start + Right * 5.0f}};
    const auto length = [&](float x) { return Pilot().Frozen().ExtractionGesture(rightward, At(x, 0.5f)).x; };
    EXPECT_FLOAT_EQ(length(0.5f), 0.2f * Width());
    // At 0.9 a tenth of the width is left. Less 0.025 that makes 0.075, divided by 1.08. At 0.99
    // just 0.01 is left, so the length falls to its minimum of one pixel.
    EXPECT_NEAR(length(0.9f), 0.075f * Width() / 1.08f, 0.01f);
    EXPECT_FLOAT_EQ(length(0.99f), 1);
}

} // namespace

} // namespace ostravel
