/*
 * Covers what a finger or mouse does to the heap: double taps, long presses, drags, catches of
 * falling bags, and presses that windows take for themselves. Tests arrange a few bags in known
 * places, or start with a full heap of 48, and send input through the bot or as raw touches. They
 * then read the hold, the bags' bodies, the tallies and the spy, which keeps the hints and
 * feedback given to the player. Availability and the carry plane are recomputed as the heap moves
 * or rests, so several tests wait or refresh before they look.
 */
#include "PilotTest.h"
#include "engine/host/Screen.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"

namespace ostravel {
namespace {

class HandTest : public PilotTest {
protected:
    /// A bag of a working lane that is still falling in as the heap fills, and that a finger could grip.
    PilotBag* FallingIntoView() {
        PilotBag* falling = nullptr;
        const auto comesIntoView = [&] {
            // Yellow bags are passed over because their lane is closed at the start and a caught
            // bag is to be delivered later. If several bags qualify in the same frame, the last
            // one is taken.
            for (PilotBag& bag : GetHeap().Remaining())
                if (bag.IsActive() && bag.Color != BagColorId::Yellow && HeightOf(bag) < 7 && bot.GripPoint(bag))
                    falling = &bag;
            return falling != nullptr;
        };
        // Gives null if no bag qualifies within five seconds, so callers must assert on it before
        // use.
        return RunUntil(comesIntoView, 5) ? falling : nullptr;
    }
};

TEST_F(HandTest, OnlyTwoQuickNearTapsOnOneBagSendIt) {
    struct Case {
        double gap;
        float stray; // screen widths
        bool sent;
    };
    // The cases enclose both limits: 0.3 seconds and 0.05 widths still pass, 0.37 seconds is too
    // late, and 0.07 widths is too far however quick the taps are.
    for (const auto [gap, stray, sent] : {Case{0.3, 0.05f, true}, Case{0.37, 0, false}, Case{0.1, 0.07f, false}}) {
        SCOPED_TRACE(gap);
        StartWith({{Blue, Middle}, {Green, Rightward}});
        const Vec3 before = Bag(Blue).Position();
        const Vec2 point = ScreenPoint(Bag(Blue));
        // The taps fall half the stray to either side of the bag's point, which makes them exactly
        // one stray apart: 0.05 becomes 0.025 left and 0.025 right.
        Tap(point - Vec2(stray * Width() / 2, 0));
        RunSeconds(gap);
        Tap(point + Vec2(stray * Width() / 2, 0));
        RunSeconds(1);
        EXPECT_EQ(Bag(Blue).Removed, sent);
        // A bag that is not sent must not have been nudged by the taps at all.
        EXPECT_EQ(Bag(Blue).Position() == before, !sent);
        // A bag sent by a double tap enters at the start of its lane, unlike one that is dropped
        // farther along.
        EXPECT_EQ(Pilot().Tally().LastDeliveryEntryFraction, 0);
    }
}

TEST_F(HandTest, RefusedDoubleTapSaysWhy) {
    StartWith({{Blue, Middle}, {Green, Covering}, {Yellow, Rightward}});
    // The green bag lying on top leaves the blue one draggable but not fit to be sent by a tap.
    ASSERT_EQ(Bag(Blue).ExtractionState, ExtractionState::DragOnly);
    bot.DoubleTap(Bag(Blue));
    EXPECT_EQ(spy->told, "game.hint.stuck_pull");
    bot.DoubleTap(Bag(Yellow));
    EXPECT_EQ(spy->told, "game.hint.yellow_closed");
    EXPECT_FALSE(Pilot().HeldBag());
    // A refused tap gives a hint but must not sound or feel like a grab.
    EXPECT_EQ(spy->grabs, 0);
}

TEST_F(HandTest, LongPressHoldsTheBagWhereItLies) {
    StartWith({{Blue, Middle}});
    const Vec3 before = Bag(Blue).Position();
    bot.Grab(Bag(Blue));
    // The hold sets in between 0.2 and 0.3 seconds: until then the body stays with physics,
    // afterwards it is held, still in its place.
    RunSeconds(0.2);
    EXPECT_FALSE(Bag(Blue).Body->IsKinematic());
    RunSeconds(0.1);
    EXPECT_TRUE(Bag(Blue).Body->IsKinematic());
    EXPECT_EQ(Bag(Blue).Position(), before);
    EXPECT_NEAR(spy->tension, 0.28f, 0.001f);
    Release();
    RunUntilQuiet();
    EXPECT_TRUE(LiesInHeap(Bag(Blue)));
}

TEST_F(HandTest, BagSunkIntoTheFloorUnderALedgeCanBeSlidOutAndLifted) {
    StartWith({{Blue, Middle}});
    PilotBag& bag = Bag(Blue);
    // Pressed into the floor, half under a ledge that keeps it from coming straight up.
    bag.SetFeelPose(bag.Position() + Down * 0.04f, bag.Rotation());
    // Asleep, the bag is not pushed back out of the floor by physics before the test grabs it.
    bag.Body->Sleep();
    const Bounds bounds = bag.DirectContactBounds();
    SceneObject& ledge = SceneObject::Create("Ledge");
    // The ledge is one half-extent wide and centred 0.6 to the left, so it covers from 1.1 to 0.1
    // left of the bag's centre. Its underside is level with the bag's top: extents.y + 0.1 less
    // half its thickness of 0.2.
    ledge.SetPosition(bounds.center + Left * (bounds.extents.x * 0.6f) + Up * (bounds.extents.y + 0.1f));
    ledge.Add<BoxCollider>(Vec3(bounds.extents.x, 0.2f, 3));
    // The ledge was added behind the heap's back, so the bag's state has to be worked out again.
    Pilot().Available().RefreshAvailability();
    ASSERT_EQ(bag.ExtractionState, ExtractionState::DragOnly);

    const Vec3 before = bag.Position();
    ASSERT_TRUE(bot.Grab(bag));
    DragTo(GetHold().pressScreen + Vec2(0.45f * Width(), 0), 1.5);
    EXPECT_GT(bag.Position().x, before.x + 0.5f);
    EXPECT_TRUE(GetHold().holdExtracted);
    Release();
}

TEST_F(HandTest, FreeBagJumpsToTheCarryPlaneAndEntersItsLaneWhereItIsDropped) {
    StartWith({{Blue, Middle}, {Green, Rightward}});
    const Vec2 before = ScreenPoint(Bag(Blue));
    bot.Grab(Bag(Blue));
    MoveTo(GetHold().pressScreen + Vec2(0.02f * Width(), 0));
    // The bag leaps to the carry plane at the first small move, while its picture shifts by no
    // more than the finger did. The leap therefore runs along the view and does not show as a jump
    // on the screen.
    EXPECT_NEAR(HeightOf(Bag(Blue)), 3.25f, 0.001f);
    EXPECT_LT(Distance(ScreenPoint(Bag(Blue)), before + Vec2(0.02f * Width(), 0)), 0.5f);
    EXPECT_EQ(spy->pulses, 1);
    EXPECT_EQ(Pilot().Tally().ReleaseEventCount, 1);
    EXPECT_EQ(spy->told, "game.hint.transfer_matching");

    bot.CarryTo(LanePoint(BagColorId::Green));
    // A lane of another colour is noticed as the place under the bag but is no valid target.
    EXPECT_EQ(GetHold().CurrentDropColor, BagColorId::Green);
    EXPECT_FALSE(spy->targetValid);
    bot.CarryTo(LanePoint(BagColorId::Blue, 0.6f));
    EXPECT_TRUE(spy->targetValid);
    bot.LetGo();
    RunUntilQuiet();
    // A bag dropped on the lane enters there, at 0.6, and does not travel from the dock.
    EXPECT_NEAR(Pilot().Tally().LastDeliveryEntryFraction, 0.6f, 0.01f);
    EXPECT_EQ(Pilot().RemainingCount(), 1);
}

TEST_F(HandTest, PinnedBagIsPulledOutWithoutPassingThroughAndItsLoadComesDown) {
    StartWith({{Blue, Middle}, {Green, Covering}});
    const float loadHeight = HeightOf(Bag(Green));
    // Makes sure that the green bag really rests on the blue one; otherwise the pull would prove
    // nothing.
    ASSERT_GT(loadHeight, 0.9f);
    ASSERT_TRUE(bot.Grab(Bag(Blue)));
    for (int frame = 0; frame < 200 && !GetHold().holdExtracted; ++frame) {
        MoveTo(GetHold().lastPointer + Vec2(5, 0));
        // Penetrate yields no value when the shapes are apart, which counts as depth 0. Checked
        // after every step, so a brief pass through the load cannot go unnoticed.
        const auto overlap = Physics::Penetrate(Bag(Blue).ContactShape->WorldBox(), *Bag(Green).ContactShape);
        ASSERT_LT(overlap ? overlap->depth : 0, 0.02f);
    }
    ASSERT_TRUE(GetHold().holdExtracted);
    EXPECT_GT(Distance(GetHold().lastPointer, GetHold().pressScreen), 0.05f * Width());
    // Time for the load to come down into the gap, now that nothing holds it up.
    RunSeconds(2);
    EXPECT_LT(HeightOf(Bag(Green)), 0.5f);
}

TEST_F(HandTest, PullingIntoANeighborPushesItAside) {
    // The bag on top, once fixed, keeps the held one from being lifted.
    StartWith({{Blue, Middle}, {Red, Middle + Vec3(1.4f, 0, 0)}, {Green, Covering}});
    Bag(Green).Body->SetKinematic(true);
    Bag(Green).Object().SetPosition(Bag(Green).Position() + Up * 0.1f);
    const float before = Bag(Red).Position().x;
    ASSERT_TRUE(bot.Grab(Bag(Blue)));
    // A stroke this short in time outruns the bag, which has to shove its neighbour along and so
    // trails the finger by more than 10 pixels.
    DragTo(GetHold().pressScreen + Vec2(0.08f * Width(), 0), 0.1);
    EXPECT_GT(Distance(ScreenPoint(Bag(Blue)), GetHold().WantedScreenPoint()), 10) << "it should lag behind the finger";
    float fastest = 0;
    for (int frame = 0; frame < 180; ++frame) {
        RunFrame();
        // The peak speed is kept because the red bag may be at rest again by the end; it has to be
        // pushed, not shot away.
        fastest = std::max(fastest, Length(Bag(Red).Body->Velocity()));
    }
    EXPECT_GT(Bag(Red).Position().x, before + 0.1f);
    EXPECT_LT(fastest, 1);
}

TEST_F(HandTest, DraggedBagCreepsUpIntoTheRoomAboveItWithoutPassingThroughWhatIsThere) {
    StartWith({{Blue, Middle}, {Green, Covering}});
    // Taken from physics, the green bag floats 0.4 above its old place and acts as a ceiling.
    Bag(Green).TakeFromPhysics();
    Bag(Green).Object().SetPosition(Bag(Green).Position() + Up * 0.4f);
    const float start = HeightOf(Bag(Blue));
    ASSERT_TRUE(bot.Grab(Bag(Blue)));
    MoveTo(GetHold().pressScreen + Vec2(0.02f * Width(), 0));
    float height = HeightOf(Bag(Blue));
    for (int frame = 0; frame < 60; ++frame) {
        RunFrame();
        // The climb is limited to 2.6 units a second, about 0.043 a frame at 60 frames a second,
        // so the bag must not snap upward.
        EXPECT_LE(HeightOf(Bag(Blue)) - height, 2.6f * Time::Delta() + 1e-4f) << frame;
        height = HeightOf(Bag(Blue));
        const auto overlap = Physics::Penetrate(Bag(Blue).ContactShape->WorldBox(), *Bag(Green).ContactShape);
        ASSERT_LT(overlap ? overlap->depth : 0, 0.006f) << frame;
    }
    EXPECT_FALSE(GetHold().holdExtracted);
    // Most of the 0.4 of free room has to be used, though the bag does not count as extracted
    // under its ceiling.
    EXPECT_GT(height - start, 0.3f);
}

TEST_F(HandTest, CarryPlaneClearsTheHighestRestingBagButNoBagInTheAir) {
    StartWith({{Blue, Middle}, {Green, Rightward}});
    // The playfield's own height is the lowest that the carry plane takes.
    const float playfield = Stage().HybridField()->CarryHeight();
    const auto carryHeight = [this] {
        Pilot().Available().DirectUpdateCarryHeight();
        return GetHeap().carryHeight;
    };
    EXPECT_EQ(carryHeight(), playfield);

    PilotBag& high = Bag(Green);
    const Vec3 resting = high.Position();
    const auto raise = [&](PilotBag& bag) {
        bag.TakeFromPhysics();
        // Lifts the bag by the difference between its present top and playfield + 2, so its top
        // ends there whatever its height was.
        bag.Object().SetPosition(bag.Position() + Up * (playfield + 2 - bag.ContactShape->WorldBounds().Max().y));
    };
    raise(high);
    // The plane keeps 0.85 above the highest resting bag, which gives playfield + 2.85.
    EXPECT_FLOAT_EQ(carryHeight(), playfield + 2 + 0.85f);
    Pilot().Throws().ThrowBegin(high, Vec3());
    EXPECT_EQ(carryHeight(), playfield) << "a thrown bag";
    // The flight has to be forgotten and the bag put back, or it would disturb the next half of
    // the test.
    Pilot().Air().ThrowForget(high);
    high.Object().SetPosition(resting);

    bot.DropOn(Bag(Blue), BagColorId::Red);
    ASSERT_TRUE(Pilot().Air().IsReturning(Bag(Blue)));
    raise(Bag(Blue));
    EXPECT_EQ(carryHeight(), playfield) << "a bag slung back";
}

TEST_F(HandTest, BagTappedWhileTheHeapSleepsRaisesTheCarryPlaneAgain) {
    StartWith({{Blue, Middle}});
    PilotBag& bag = Bag(Blue);
    // Up on a shelf, its top is above the plane that the playfield asks for.
    const Bounds bounds = bag.DirectContactBounds();
    // The bag's top ends 0.85 - 0.3 = 0.55 below the playfield's plane. With the clearance of 0.85
    // it then asks for a plane 0.3 higher.
    const float raise = Stage().HybridField()->CarryHeight() - 0.85f - bounds.Max().y + 0.3f;
    SceneObject& shelf = SceneObject::Create("Shelf");
    // The shelf is 0.2 thick, so its upper face meets the raised bag's underside exactly and the
    // bag does not drop.
    shelf.SetPosition(bounds.center + Up * (raise - 0.1f - bounds.extents.y));
    shelf.Add<BoxCollider>(Vec3(2, 0.2f, 2));
    bag.SetFeelPose(bag.Position() + Up * raise, bag.Rotation());
    // Long enough for the bag to fall asleep, which the test needs: a sleeping heap gives no
    // movement that would bring about a new look.
    RunSeconds(1.5);
    const float resting = GetHeap().carryHeight;
    ASSERT_GT(resting, Stage().HybridField()->CarryHeight()) << "the bag lifts the plane";
    ASSERT_TRUE(bag.Body->IsSleeping());
    Tap(*bot.GripPoint(bag)); // the press leaves the bag in its hand out of the plane
    RunSeconds(0.5);
    EXPECT_FLOAT_EQ(GetHeap().carryHeight, resting);
}

TEST_F(HandTest, FastBagCannotBeGrippedOnceTheHeapHasSettled) {
    StartWith({{Blue, Middle}});
    // Without gravity no fall or landing mixes into the sideways speed of 1.5 that makes the bag
    // ungrippable.
    Bag(Blue).Body->Settings().useGravity = false;
    Bag(Blue).Object().SetPosition(Bag(Blue).Position() + Up);
    Bag(Blue).Body->SetVelocity(Right * 1.5f);
    EXPECT_FALSE(bot.Grab(Bag(Blue)));
    RunSeconds(0.3);
    EXPECT_TRUE(bot.Grab(Bag(Blue)));
}

TEST_F(HandTest, BagCaughtInItsFallWaitsUnderTheFingerAndCanBeDelivered) {
    Start();
    PilotBag* falling = FallingIntoView();
    ASSERT_TRUE(falling);
    ASSERT_TRUE(bot.Grab(*falling));
    EXPECT_EQ(Pilot().Tally().CatchCount, 1);
    const Vec3 caught = falling->Position();
    RunSeconds(0.2);
    // A bag caught in its fall is held exactly in place, with no drift and no jump to the carry
    // plane.
    EXPECT_EQ(falling->Position(), caught);

    // The bag stays in the hand while the rest of the heap settles; after that it can be delivered
    // like any other, leaving 48 - 1 = 47.
    RunUntilReady();
    bot.CarryTo(LanePoint(falling->Color), 1);
    bot.LetGo();
    RunUntilQuiet();
    EXPECT_EQ(Pilot().RemainingCount(), 47);
}

TEST_F(HandTest, BagCaughtInItsFallAndLetGoUnmovedFallsOnWhereItIs) {
    Start();
    PilotBag* falling = FallingIntoView();
    ASSERT_TRUE(falling);
    ASSERT_TRUE(bot.Grab(*falling));
    // Nothing pins a bag in the air, so it counts as extracted from the moment it is caught.
    ASSERT_TRUE(GetHold().holdExtracted);
    const Vec3 caught = falling->Position();
    RunSeconds(0.3);
    Release();
    EXPECT_FALSE(Pilot().HeldBag());
    EXPECT_FALSE(falling->Body->IsKinematic());
    EXPECT_FALSE(Pilot().Air().IsFlying(*falling) || Pilot().Air().IsLanding(*falling))
        << "neither thrown nor sent back";
    EXPECT_FALSE(falling->Removed);
    // Checked right after the release: the bag goes on from where it was held and is not moved
    // elsewhere.
    EXPECT_LT(Distance(falling->Position(), caught), 0.05f);
    RunUntilReady();
    EXPECT_EQ(Pilot().RemainingCount(), 48);
    EXPECT_TRUE(LiesInHeap(*falling));
}

TEST_F(HandTest, PressJustBesideABagFindsOnlyARemovableOne) {
    StartWith({{Blue, Middle}});
    Vec2 beside = ScreenPoint(Bag(Blue));
    while (Pilot().Picker().Pick(beside)) beside.x -= 1;
    // The loop above stops at the first pixel left of the bag. One percent of the width farther is
    // still within the finger's reach, two percent is not.
    beside.x -= 0.01f * Width();
    EXPECT_EQ(Pilot().Picker().FeelPick(beside), &Bag(Blue));
    EXPECT_EQ(Pilot().Picker().FeelPick(beside - Vec2(0.01f * Width(), 0)), nullptr);
    // A near miss is forgiven just for a bag that can be removed.
    Bag(Blue).IsRemovable = false;
    EXPECT_EQ(Pilot().Picker().FeelPick(beside), nullptr);
}

TEST_F(HandTest, BagBesideARollingOneCannotBeSentUntilThatRests) {
    StartWith({{Blue, Middle}, {Red, Middle + Vec3(1.28f, 0, 0)}, {Green, Leftward}});
    // Rolling beside it, the red bag takes the tap away from the blue one, while the green bag,
    // farther off, keeps it.
    Bag(Red).Body->SetVelocity(Forward * 0.5f);
    Pilot().Available().RefreshAvailability();
    EXPECT_EQ(Bag(Blue).ExtractionState, ExtractionState::DragOnly);
    EXPECT_EQ(Bag(Green).ExtractionState, ExtractionState::Tap);
    // Once the red bag rests, the state must recover by itself; the test asks for no refresh here.
    RunSeconds(1);
    EXPECT_EQ(Bag(Blue).ExtractionState, ExtractionState::Tap);
}

TEST_F(HandTest, SleepingHeapIsLookedAtAgainWhenTheScreenChanges) {
    StartWith({{Blue, Rightward}});
    // Lets the heap fall asleep first, so that the change of screen is what must cause the new
    // look.
    RunSeconds(1);
    Screen::Resize({540, 1200});
    RunSeconds(0.4);
    // The stored pick point is in pixels. One kept from the old size would miss the bag on the new
    // screen.
    EXPECT_EQ(Pilot().Picker().Pick(GetHeap().PlanOf(Bag(Blue)).PickPoint), &Bag(Blue));
}

TEST_F(HandTest, SecondFingerIsIgnoredAndACancelledTouchDropsWithoutDelivering) {
    StartWith({{Blue, Leftward}, {Green, Rightward}});
    ASSERT_TRUE(bot.Lift(Bag(Blue)));
    // The second finger presses another bag, but the first keeps its hold and goes on carrying.
    Input::ReportTouch(1, Input::Phase::Down, ScreenPoint(Bag(Green)));
    bot.CarryTo(LanePoint(BagColorId::Blue));
    RunSeconds(0.2);
    EXPECT_EQ(Pilot().HeldBag(), &Bag(Blue));

    // The bag is over its own lane at this moment, where an ordinary release would deliver it. A
    // cancelled touch must not.
    Input::ReportTouch(0, Input::Phase::Cancel, GetHold().lastPointer);
    RunFrames(2);
    EXPECT_FALSE(Pilot().HeldBag());
    RunUntilQuiet();
    EXPECT_TRUE(LiesInHeap(Bag(Blue)));
}

TEST_F(HandTest, MouseClicksShorterThanAFrameStillMakeADoubleTap) {
    StartWith({{Blue, Middle}, {Green, Rightward}});
    for (int click = 0; click < 2; ++click) {
        // Press and release are both reported before a frame runs, so input has to queue them and
        // not just keep the latest state.
        Input::ReportMouse(Input::Phase::Down, ScreenPoint(Bag(Blue)));
        Input::ReportMouse(Input::Phase::Up, ScreenPoint(Bag(Blue)));
        RunFrames(3);
    }
    RunSeconds(1);
    EXPECT_TRUE(Bag(Blue).Removed);
}

TEST_F(HandTest, LosingFocusDuringTheCarryCallsTheDeliveryOff) {
    StartWith({{Blue, Rightward}});
    bot.DoubleTap(Bag(Blue));
    RunFrames(2);
    // Confirms that the delivery is under way when the focus goes; without that the bag would lie
    // in the heap anyway.
    ASSERT_TRUE(Pilot().IsBusy());
    GetEngine().SetFocused(false);
    RunUntilQuiet();
    EXPECT_TRUE(LiesInHeap(Bag(Blue)));
}

TEST_F(HandTest, WindowsGetThePointerFirstAndAloneDuringAPause) {
    struct Windows final : AppearanceHooks, HudHooks, SettingsHooks {
        bool AppearanceOpen() const override { return appearance; }
        // The comma counts the press and then answers whether the window is open, so a press is
        // counted even when it is declined.
        bool AppearancePointerDown(Vec2) override { return ++presses, appearance; }
        bool RepairOfferOpen() const override { return offer; }
        bool SettingsPointerDown(Vec2) override { return settings; }
        bool InMainMenu() const override { return menu; }
        bool appearance = false, offer = false, settings = false, menu = false;
        int presses = 0;
    };
    const auto windows = std::make_shared<Windows>();
    // One object serves as all three hooks, and the test keeps its own pointer so that it can open
    // and close the windows later.
    Start(7, {.hud = windows, .settings = windows, .appearance = windows});
    Arrange({{Blue, Middle}});
    // Each window is opened alone, to show that any one of them is enough to keep the press from
    // the heap.
    for (bool* open : {&windows->appearance, &windows->offer, &windows->settings, &windows->menu}) {
        *open = true;
        EXPECT_FALSE(bot.Grab(Bag(Blue)));
        *open = false;
    }
    {
        // The pause lasts as long as this object, so it ends with the block and the last grab can
        // succeed.
        const AdGamePause pause;
        // The presses from the loop above were counted too, so counting starts afresh.
        windows->presses = 0;
        EXPECT_FALSE(bot.Grab(Bag(Blue)));
        // During a pause a closed window is not even asked about a press; once open it gets the
        // tap.
        EXPECT_EQ(windows->presses, 0);
        windows->appearance = true;
        Tap(At(0.5f, 0.5f));
        EXPECT_EQ(windows->presses, 1);
        windows->appearance = false;
    }
    EXPECT_TRUE(bot.Grab(Bag(Blue)));
}

} // namespace

} // namespace ostravel
