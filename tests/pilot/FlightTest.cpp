/*
 * Follows a bag from the finger's flick through the air to a lane, or back to the heap. A flight
 * can end with a catch in the air, an acceptance after landing on the belt, or a return that
 * slings the bag home, and the throw counters tell these apart. Some tests flick with simulated
 * touches, while others start a throw directly with a chosen pose and velocity, so that the path
 * is known. Returns keep a job and a target place per bag, which the tests read while the bag is
 * still on its way.
 */
#include "PilotTest.h"
#include "engine/input/Input.h"
#include "engine/render/SpriteRenderer.h"
#include "pilot/flight/ReturnLandingSound.h"

namespace ostravel {
namespace {

class FlightTest : public PilotTest {
protected:
    const ThrowFlights::Statistics& Stats() { return Pilot().Throws().Stats(); }

    /// Throws the bag, lying flat, from a height above the belt and an offset from a point of the lane.
    void Throw(PilotBag& bag, BagColorId lane, float fraction, Vec3 offset, Vec3 velocity) {
        const HybridPlayfield& field = *Stage().HybridField();
        // The pose must be set before the throw begins, since the flight starts from where the bag
        // is. The lane point is a screen point, so it is first brought to the height of the belt.
        bag.SetFeelPose(field.AtHeight(LanePoint(lane, fraction), field.BeltHeight()) + offset, bag.LyingRotation());
        Pilot().Throws().ThrowBegin(bag, velocity);
    }
};

TEST_F(FlightTest, OnlyAQuickFreshFlickIsAThrow) {
    struct Case {
        const char* what;
        float unitsASecond;
        double rest;
        std::optional<Vec3> velocity;
    };
    // The throw is faster than the finger, up to a limit: a flick of 5 units a second gives 5 *
    // 1.15 = 5.75 sideways, while one of 14 is cut to a total speed of 8.
    const Case cases[] = {
        {"brisk", 5, 0, Vec3(5.75f, 0.854f, 0)},
        {"wild", 14, 0, Normalized(Vec3(7, 0.9f, 0)) * 8.0f},
        {"slow", 2, 0, std::nullopt},
        {"stopped before letting go", 14, 0.09, std::nullopt},
    };
    StartWith({{Blue, Middle}});
    for (const auto& [what, speed, rest, velocity] : cases) {
        SCOPED_TRACE(what);
        Pilot().Throws().ThrowReset();
        ASSERT_TRUE(bot.Lift(Bag(Blue)));
        bot.CarryTo(At(0.2f, 0.35f));
        // At 60 frames a second the bag covers speed / 60 units a frame, and the screen's height
        // shows twice ViewHeight, which turns units into pixels.
        const float pixelsAFrame = speed / 60 * Stage().ScreenSize().y / (2 * PilotStage::ViewHeight);
        for (int frame = 0; frame < 12; ++frame) MoveTo(GetHold().lastPointer + Vec2(pixelsAFrame, 0));
        RunSeconds(rest);
        // Without a rest the finger is still moving as it lifts, one more step at the same pace,
        // so the release does not look like a slowdown. After a rest it lifts where it stopped.
        Input::ReportTouch(0, Input::Phase::Up, GetHold().lastPointer + Vec2(rest > 0 ? 0 : pixelsAFrame, 0));
        RunFrame();
        EXPECT_EQ(Stats().PlayerThrowCount, velocity ? 1 : 0);
        EXPECT_LT(Distance(Stats().LastThrowVelocity, velocity.value_or(Vec3())), 0.01f);
        RunUntilQuiet();
        // A throw may exceed the usual speed limit of 3, so the limit must be back once the bag
        // has come to rest.
        EXPECT_EQ(Bag(Blue).Body->Settings().maxLinearSpeed, 3);
    }
}

TEST_F(FlightTest, FlickIsAThrowEvenOverItsOwnLane) {
    StartWith({{Blue, Leftward}, {Green, Rightward}});
    ASSERT_TRUE(bot.Lift(Bag(Blue)));
    bot.CarryTo(LanePoint(BagColorId::Blue, 0.15f));
    // The pause lets the slow approach drop out of the measured finger speed, so that just the
    // quick stroke from 0.15 to 0.35 counts.
    RunSeconds(0.15);
    bot.CarryTo(LanePoint(BagColorId::Blue, 0.35f), 0.1);
    Release();
    EXPECT_EQ(Stats().PlayerThrowCount, 1);
    EXPECT_FALSE(Pilot().IsBusy()) << "no delivery carries it";
    // The body is left to physics here; a delivery would move the bag itself. The lane takes it
    // all the same, as a throw.
    EXPECT_FALSE(Bag(Blue).Body->IsKinematic());
    RunUntilQuiet();
    EXPECT_EQ(Stats().ThrowAcceptedCount, 1);
    EXPECT_TRUE(Bag(Blue).Removed);
}

TEST_F(FlightTest, FingerFlickingABagAtItsLaneSeesItCaughtOutOfTheAir) {
    StartWith({{Blue, Leftward}, {Green, Rightward}, {Red, Middle}});
    for (const int id : {Blue, Green, Red}) {
        SCOPED_TRACE(id);
        // The counter runs on through the loop, so each bag is checked against the value before
        // its own flick.
        const int caught = Stats().ThrowCrossingAcceptedCount;
        ASSERT_TRUE(bot.FlickAt(Bag(id), Bag(id).Color));
        RunUntilQuiet();
        EXPECT_TRUE(Bag(id).Removed);
        EXPECT_EQ(Stats().ThrowCrossingAcceptedCount, caught + 1);
    }
    EXPECT_EQ(Stats().PlayerThrowCount, 3);
    EXPECT_EQ(Pilot().RemainingCount(), 0);
    EXPECT_EQ(spy->sorted, 3);
}

TEST_F(FlightTest, ThrowThatLandsOnABeltIsAcceptedOnlyByItsOwnWorkingLane) {
    StartWith({{Blue, Leftward}, {Yellow, Middle}, {Green, Rightward}});
    const Vec3 above(0, 1.2f, 0), lob(0, 0, 0.5f);
    // Blue meets a lane of another colour, yellow its own lane, which is not working. Both are
    // slung back, but just one rejection is counted below: the yellow bag's.
    for (const auto& [id, lane] : {std::pair(Blue, BagColorId::Green), std::pair(Yellow, BagColorId::Yellow)}) {
        Throw(Bag(id), lane, 0.4f, above, lob);
        ASSERT_TRUE(RunUntil([&] { return Pilot().Air().ReturningCount() == 1; }, 1));
        EXPECT_FALSE(Lane(lane).BeltSurfaceRenderer()->IsEnabled()) << "the belt should be stretched";
        RunUntilQuiet();
    }
    EXPECT_EQ(spy->rejections, 1);

    Throw(Bag(Blue), BagColorId::Blue, 0.4f, above, lob);
    RunUntilQuiet();
    EXPECT_EQ(Stats().ThrowAcceptedCount, 1);
    // The bag was taken after coming down on the belt, so the count of catches in the air stays at
    // zero.
    EXPECT_EQ(Stats().ThrowCrossingAcceptedCount, 0);
    EXPECT_EQ(Pilot().RemainingCount(), 2);
}

TEST_F(FlightTest, BagFlickedOverItsLaneIsCaughtOutOfTheAir) {
    StartWith({{Blue, Leftward}, {Green, Middle}, {Red, Rightward}});
    // Shifted 2.5 units toward the camera along the view, the bag still covers the same lane point
    // on the screen though it is high above the belt.
    const Vec3 alongTheView = Stage().ViewForward() * -2.5f;
    Throw(Bag(Blue), BagColorId::Blue, 0.3f, alongTheView, Forward * 1.5f);
    RunFrames(3);
    EXPECT_EQ(Stats().ThrowCrossingAcceptedCount, 1);
    EXPECT_EQ(Stats().ThrowTrajectoryAcceptedCount, 0);

    // This bag starts 0.8 to the side and flies toward the lane. Three frames at 1.5 units a
    // second bring it just 0.075 nearer, so it is caught for where its path leads and not for
    // where it is.
    Throw(Bag(Green), BagColorId::Green, 0.3f, alongTheView + Right * 0.8f, Left * 1.5f + Up * 0.4f);
    RunFrames(3);
    EXPECT_EQ(Stats().ThrowTrajectoryAcceptedCount, 1);
    RunUntilQuiet();
    EXPECT_EQ(spy->sorted, 2);
}

TEST_F(FlightTest, TiltedBagIsCaughtTooButNeverThroughAnotherBag) {
    const auto isCaught = [this](Quat tilt, bool wayIsBarred) {
        StartWith({{Blue, Leftward}, {Green, Middle}});
        const Vec3 towardTheCamera = -Stage().ViewForward();
        Throw(Bag(Blue), BagColorId::Blue, 0.2f, towardTheCamera * 4.0f, Forward * 1.5f);
        // Turned after the throw has begun, because Throw lays the bag flat.
        Bag(Blue).Object().SetRotation(tilt * Bag(Blue).Rotation());
        if (wayIsBarred) {
            // Out of physics, the green bag hangs still as a barrier. It sits 2 units nearer the
            // belt on the same line of sight, halfway along the thrown bag's offset of 4.
            Bag(Green).TakeFromPhysics();
            Bag(Green).Object().SetPosition(Bag(Blue).Position() - towardTheCamera * 2.0f);
        }
        RunFrames(3);
        return Stats().ThrowCrossingAcceptedCount == 1;
    };
    for (const Vec3& tilt : {Vec3(8, 0, 0), Vec3(30, 70, -20), Vec3(0, 0, 90)}) {
        SCOPED_TRACE(ToString(tilt));
        EXPECT_TRUE(isCaught(Euler(tilt.x, tilt.y, tilt.z), false));
        EXPECT_FALSE(isCaught(Euler(tilt.x, tilt.y, tilt.z), true));
    }
}

TEST_F(FlightTest, SlightOvershootIsBrakedOnceAndAWildOneIsNot) {
    StartWith({{Blue, Leftward}, {Green, Middle}});
    const auto fly = [this](float speed) {
        Pilot().Throws().ThrowReset();
        Throw(Bag(Blue), BagColorId::Blue, 0.3f, {0.2f, 1.5f, 0}, Right * speed);
        // Too late for a catch in the air.
        Pilot().Air().FlightOf(Bag(Blue))->Started -= 1.11f;
        RunUntilQuiet();
    };
    // The fast throw comes first because the bag has to return from it; the slower one is braked
    // and delivers the bag for good.
    fly(8);
    EXPECT_EQ(Stats().ThrowAssistCount, 0);
    fly(1.5f);
    EXPECT_EQ(Stats().ThrowAssistCount, 1);
    // Braking may take off less than 45% of the throw's speed: below 0.675 for a throw of 1.5.
    EXPECT_THAT(Stats().LastThrowAssistDelta, testing::AllOf(testing::Gt(0.1f), testing::Lt(0.45f * 1.5f)));
    EXPECT_TRUE(Bag(Blue).Removed);
}

TEST_F(FlightTest, LosingFocusTurnsAThrowIntoAFall) {
    StartWith({{Blue, Middle}});
    Throw(Bag(Blue), BagColorId::Blue, 0.4f, {0, 1.2f, 0}, {0, 0, 0.5f});
    // The same throw is accepted by its lane in the landing test above. Here the loss of focus
    // ends it as a throw, and the bag goes back to the heap.
    GetEngine().SetFocused(false);
    EXPECT_EQ(Bag(Blue).Body->Settings().maxLinearSpeed, 3);
    RunUntilQuiet();
    EXPECT_TRUE(LiesInHeap(Bag(Blue)));
}

TEST_F(FlightTest, BagDroppedOnAnotherLaneIsSlungBackAndCanBeCaughtOnlyInFlight) {
    StartWith({{Blue, Middle}, {Green, Rightward}});
    bot.DropOn(Bag(Blue), BagColorId::Green);
    ASSERT_TRUE(Pilot().Air().IsReturning(Bag(Blue)));
    EXPECT_FALSE(bot.Grab(Bag(Blue)));
    // A return cannot be grabbed at its very start; after 0.4 seconds it can.
    RunSeconds(0.4);
    ASSERT_TRUE(bot.Grab(Bag(Blue)));
    // Catching the bag ends its return and gives up the place reserved for it.
    EXPECT_EQ(Pilot().Air().ReturningCount(), 0);
    EXPECT_TRUE(Pilot().Air().HybridReturnTargets().empty());

    bot.CarryTo(LanePoint(BagColorId::Red));
    bot.LetGo();
    RunUntilQuiet();
    EXPECT_TRUE(LiesInHeap(Bag(Blue)));
    EXPECT_TRUE(Lane(BagColorId::Red).BeltSurfaceRenderer()->IsEnabled());
    EXPECT_EQ(Pilot().RemainingCount(), 2);
}

TEST_F(FlightTest, BagLetGoOverAWrongOrBrokenLaneOrOffThePlatformIsPulledBackAndSlungHome) {
    struct Case {
        const char* where;
        int id;
        std::optional<BagColorId> lane; // under the bag; none for a place in front of the platform
        float pull;                     // world units, down the screen
        int rejections;
    };
    const Case cases[] = {
        {"another working lane", Blue, BagColorId::Green, 0.24f, 0},
        {"its own broken lane", Yellow, BagColorId::Yellow, 0.24f, 1},
        {"in front of the platform", Blue, std::nullopt, 0.9f, 0},
    };
    for (const auto& [where, id, lane, pull, rejections] : cases) {
        SCOPED_TRACE(where);
        StartWith({{Blue, Leftward}, {Yellow, Rightward}});
        // Zeroed for each case, so that the count belongs to this one drop.
        spy->rejections = 0;
        ASSERT_TRUE(bot.Lift(Bag(id)));
        bot.CarryTo(lane ? LanePoint(*lane) : At(0.5f, 0.1f));
        bot.LetGo();
        const Vec3 start = Bag(id).Position();
        ASSERT_TRUE(Pilot().Air().IsReturning(Bag(id)));
        // A colour never equals an empty optional, so in the case without a lane every belt must
        // keep its normal surface.
        for (const BagColorId color : AllBagColors)
            EXPECT_EQ(Lane(color).BeltSurfaceRenderer()->IsEnabled(), color != lane) << "only that belt stretches";
        EXPECT_EQ(spy->rejections, rejections);

        const auto& jobs = Pilot().Air().DirectReturns();
        // The job turns catchable when the pull is over, which is the moment to measure how far
        // the bag was drawn down the screen.
        ASSERT_TRUE(RunUntil([&] { return jobs.contains(Bag(id)) && jobs.at(Bag(id)).Catchable; }, 0.3));
        EXPECT_NEAR(Dot(start - Bag(id).Position(), Stage().ViewUp()), pull, 0.001f);
        RunUntilQuiet();
        EXPECT_TRUE(LiesInHeap(Bag(id)));
        EXPECT_EQ(Pilot().RemainingCount(), 2);
        for (const BagColorId color : AllBagColors) EXPECT_TRUE(Lane(color).BeltSurfaceRenderer()->IsEnabled());
    }
}

TEST_F(FlightTest, BagsThatFallOffAreFetchedBackToSeparatePlaces) {
    StartWith({{Blue, Leftward}, {Green, Rightward}});
    // Setting up the heap may already have counted something, so the difference is compared.
    const int before = Pilot().Tally().OutsideRecoveryCount;
    for (const int id : {Blue, Green}) Bag(id).Object().SetPosition(Bag(id).Position() + Down * 3.0f);
    RunSeconds(0.4);
    EXPECT_EQ(Pilot().Tally().OutsideRecoveryCount, before + 2);
    const auto& places = Pilot().Air().HybridReturnTargets();
    ASSERT_EQ(places.size(), 2U);
    // Multiplying by (1, 0, 1) drops the height: the two places must lie 1.4 units apart on the
    // ground, not merely one above the other.
    EXPECT_GE(Length((places.at(Bag(Blue)) - places.at(Bag(Green))) * Vec3(1, 0, 1)), 1.4f);
    RunUntilQuiet();
    EXPECT_TRUE(LiesInHeap(Bag(Blue)) && LiesInHeap(Bag(Green)));
}

TEST_F(FlightTest, ReturnEndsHigherWhenItsPlaceHasBeenTaken) {
    StartWith({{Blue, Middle}, {Green, Rightward}});
    bot.DropOn(Bag(Blue), BagColorId::Red);
    RunSeconds(0.4);
    const Vec3 place = Pilot().Air().HybridReturnTargets().at(Bag(Blue));
    // Taken from physics, the green bag stays exactly on the place that the returning bag is
    // heading for.
    Bag(Green).TakeFromPhysics();
    Bag(Green).Object().SetPosition(place);
    // Read in the frame in which the return ends, before the blue bag can fall any distance.
    ASSERT_TRUE(RunUntil([&] { return Pilot().Air().ReturningCount() == 0; }, 2));
    EXPECT_GT(Bag(Blue).Position().y, place.y + 0.6f);
}

TEST_F(FlightTest, LandingIsHeardOnceIfItIsHardAndSoon) {
    auto& relay = SceneObject::Create("Bag").Add<ReturnLandingSound>();
    int heard = 0;
    const Collision graze{.relativeVelocity = Down * 0.3f}, thump{.relativeVelocity = Down};
    relay.Arm([&] { ++heard; });
    // A contact that is too soft makes no sound and leaves the relay armed for the harder one that
    // follows.
    relay.OnContact(graze);
    EXPECT_EQ(heard, 0);
    relay.OnContact(thump);
    relay.OnContact(thump);
    EXPECT_EQ(heard, 1);
    // Armed again, since the first sound used it up. After 4.5 seconds even a hard contact stays
    // silent.
    relay.Arm([&] { ++heard; });
    RunSeconds(4.5);
    relay.OnContact(thump);
    EXPECT_EQ(heard, 1);
}

} // namespace

} // namespace ostravel
