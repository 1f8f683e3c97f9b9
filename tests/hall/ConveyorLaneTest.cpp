/*
 * Follows a conveyor lane from its broken or working start through repair, rejection flash and
 * reset, first with the shipped art and then with each older generation of it. Tests start a
 * sequence with Run, advance the engine clock and compare what the lane reports or shows at that
 * moment. Look turns the visible state into text, so that a lane can be compared with itself
 * before and after a sequence. Art has to be hidden or added before the hall is built, because the
 * lanes choose their pictures from what is there.
 */
#include "HallTest.h"
#include "foundation/AdGamePause.h"
#include "foundation/art/RidazorPalette.h"

namespace ostravel {
namespace {

using enum BagColorId;
using Lane = HallTest;

constexpr Vec3 ToolboxPoint{0.96f, 0.64f, 0};

float BeltPhase(const ConveyorLane& lane) {
    return lane.BeltSurfaceRenderer()->Overrides().GetFloat("_BeltPhase");
}

/// All that can be seen of a lane.
std::vector<std::string> Look(const ConveyorLane& lane) {
    std::vector<std::string> look;
    for (const SpriteRenderer* sprite : lane.Object().GetAllInTree<SpriteRenderer>()) {
        // Rollers move while a belt runs, so two looks at an otherwise unchanged lane would differ
        // if they were included. Sprites that are not live are skipped too, which means a tint
        // left on a hidden sprite goes unnoticed here.
        if (!sprite->IsLive() || sprite->Object().Name().starts_with("Roller") ||
            sprite->Object().Name().starts_with("Flow"))
            continue;
        const Bounds bounds = sprite->WorldBounds();
        const Color color = sprite->GetColor();
        // Rounding to three decimals keeps tiny float differences from counting as a change.
        look.push_back(fmt::format("{} {} {} {} {:.3f}", sprite->Object().Name(), ToString(bounds.Min(), 3),
                                   ToString(bounds.Max(), 3), ToString(Vec3(color.r, color.g, color.b)), color.a));
    }
    return look;
}

TEST_F(Lane, OnlyYellowStartsBroken) {
    const EmptyHall hall;
    for (const ConveyorLane* lane : hall.lanes) {
        const bool broken = lane->ColorId() == Yellow;
        ASSERT_TRUE(lane->UsesCommonMasterArtwork());
        EXPECT_EQ(lane->IsOperational(), !broken);
        EXPECT_EQ(lane->BeltSurfaceRenderer()->IsLive(), !broken);
        EXPECT_EQ(lane->IsBrokenThroatInsertVisible(), broken);
        EXPECT_EQ(lane->IsToolboxVisible(), broken);
        // The point lies on Yellow's toolbox, so a working lane must refuse it.
        EXPECT_EQ(lane->ContainsToolboxPoint(ToolboxPoint), broken);
    }
}

TEST_F(Lane, TheSpanLeansWithTheLaneWhileItsReceiverStandsUpright) {
    // The EmptyHall is a temporary that ends with this statement; the test relies on the lane
    // living on in the scene without it.
    const ConveyorLane& red = EmptyHall().Lane(Red);
    const Vec3 up = Normalized(red.ReceiverPoint() - red.DockPoint());
    EXPECT_THAT(red.ReceiverPoint(), IsNear(Vec3(2.8f, 2.744f, 0)));
    // Bags stop 0.16 short of the receiver point, measured along the leaning lane and not straight
    // down.
    EXPECT_THAT(red.TravelEnd(), IsNear(red.ReceiverPoint() - up * 0.16f));
    EXPECT_THAT(red.SpanFrameRenderer()->Object().UpAxis(), IsNear(up));
    // Bounds are aligned to the axes, so a receiver that leaned with its lane would give a
    // different corner.
    EXPECT_THAT(red.FixedReceiverRenderer()->WorldBounds().Max(), IsNear(Vec3(3.51344f, 3.6496f, 0)));

    // The drop zone starts between 0.2 and 0.15 behind the dock and ends between 1.5 and 1.6 up
    // the lane. Adding Forward shows that depth does not matter.
    for (const float along : {-0.15f, 1.5f}) EXPECT_TRUE(red.ContainsDropPoint(red.DockPoint() + up * along + Forward));
    for (const float along : {-0.2f, 1.6f}) EXPECT_FALSE(red.ContainsDropPoint(red.DockPoint() + up * along));
}

TEST_F(Lane, BeforeItIsConfiguredItAnswersWithItsOwnPlace) {
    auto& lane = SceneObject::Create("Lane").Add<ConveyorLane>();
    lane.Object().SetPosition({1, 2, 3});
    RunFrame();
    EXPECT_FALSE(lane.HasRuntimeStructure());
    EXPECT_THAT(lane.ReceiverPoint(), IsNear(Vec3(1, 2, 3)));
    // Even the lane's own position is refused, since there is no drop zone before configuration.
    EXPECT_FALSE(lane.ContainsDropPoint({1, 2, 3}));
}

TEST_F(Lane, AWorkingBeltRunsExceptDuringAPause) {
    const EmptyHall hall;
    RunSeconds(1);
    {
        const AdGamePause pause;
        RunSeconds(1);
    }
    RunSeconds(2);
    // The belt ran for 1 + 2 seconds at 0.42 a second, which is 1.26, and the phase wraps at 1 to
    // leave 0.26. Had the paused second counted, it would be 4 * 0.42 = 1.68, wrapped to 0.68.
    EXPECT_NEAR(BeltPhase(hall.Lane(Blue)), 3 * 0.42f - 1, 0.01f);
    EXPECT_EQ(BeltPhase(hall.Lane(Yellow)), 0);
}

TEST_F(Lane, AMissingToolboxIsReportedAndTheLaneCanStillBeRepaired) {
    Resources::Hide("ProductionArt/V9/Machine/Service/");
    ConveyorLane& yellow = EmptyHall().Lane(Yellow);
    EXPECT_THAT(Logs().Take(LogLevel::Error),
                testing::ElementsAre("Approved V9 Yellow service-point sprite is missing."));
    EXPECT_FALSE(yellow.ContainsToolboxPoint(ToolboxPoint));
    // The returned handle is dropped on purpose: the repair runs to its end without anyone holding
    // it.
    yellow.Run(yellow.Repair());
    RunSeconds(1.5);
    EXPECT_TRUE(yellow.IsOperational());
}

TEST_F(Lane, ARepairFadesTheSpanInAndOpensTheLaneBeforeTheToolboxLeaves) {
    const EmptyHall hall;
    ConveyorLane& yellow = hall.Lane(Yellow);
    const SequenceHandle repair = yellow.Run(yellow.Repair());
    // While a repair is running a second one is turned down, and so is a repair made by a lane
    // that already works. The caller gets a handle that is not running, not an error.
    EXPECT_FALSE(yellow.Run(yellow.Repair()).IsRunning());
    EXPECT_FALSE(yellow.Run(hall.Lane(Blue).Repair()).IsRunning());

    RunSeconds(0.6);
    EXPECT_NEAR(yellow.SpanFrameRenderer()->GetColor().a, 0.5f, 0.05f);
    EXPECT_EQ(yellow.IntegratedLowerTurnRenderer()->GetColor().a, 0);
    // The belt already moves while the span is still fading in, well before the lane accepts bags.
    EXPECT_GT(BeltPhase(yellow), 0.15f);
    EXPECT_FALSE(yellow.IsOperational());
    EXPECT_TRUE(yellow.IsBrokenThroatInsertVisible());

    RunSeconds(0.55);
    // At 0.6 + 0.55 = 1.15 seconds the lane is open. The toolbox can still be seen but no longer
    // answers to its point, so it cannot be picked a second time while it leaves.
    EXPECT_TRUE(yellow.IsOperational());
    EXPECT_EQ(yellow.IntegratedLowerTurnRenderer()->GetColor(), Color::White);
    EXPECT_FALSE(yellow.IsBrokenThroatInsertVisible());
    EXPECT_TRUE(yellow.IsToolboxVisible());
    EXPECT_FALSE(yellow.ContainsToolboxPoint(ToolboxPoint));

    RunSeconds(0.3);
    EXPECT_FALSE(repair.IsRunning());
    EXPECT_FALSE(yellow.IsToolboxVisible());
}

TEST_F(Lane, ANewHeapLeavesTheOtherLanesWorking) {
    ConveyorLane& green = EmptyHall().Lane(Green);
    // The reset puts back only the lane that starts broken; on any other lane it must not take
    // away the working state.
    green.ResetMaintenanceForNewCycle();
    EXPECT_TRUE(green.IsOperational());
}

class LaneOfTier : public HallTest, public testing::WithParamInterface<ArtTier> {
protected:
    // The art is arranged in the constructor, before a test body can build its hall.
    LaneOfTier() { PackageOnly(GetParam()); }
};

INSTANTIATE_TEST_SUITE_P(Every, LaneOfTier,
                         testing::Values(ArtTier::Master, ArtTier::Assembly, ArtTier::Legacy, ArtTier::Shapes));

TEST_P(LaneOfTier, IsBuiltFromTheNewestCompleteArt) {
    // Listed in the order of ArtTier, because the index is cast to a tier below. Exactly one of
    // these objects may exist, so a lane that mixed two generations would fail.
    constexpr std::array Telltales{"V9 Span Frame Blue", "V2 Conveyor Assembly Blue", "Production Belt Artwork",
                                   "Belt Base"};
    const SceneObject& blue = EmptyHall().Lane(Blue).Object();
    for (std::size_t tier = 0; tier < Telltales.size(); ++tier)
        EXPECT_EQ(blue.Find(Telltales[tier]) != nullptr, static_cast<ArtTier>(tier) == GetParam());
}

TEST_P(LaneOfTier, AnOlderTierNamesTheMissingPictureOnceForAllLanes) {
    // Indexed by tier as well; the first entry is a placeholder, since Master expects no warning.
    constexpr std::array StandIns{"", "the older one-piece lane picture", "the neutral lane parts",
                                  "a lane drawn from shapes"};
    const EmptyHall first;
    // A second hall and a few frames give the warning the chance to repeat, yet a single one is
    // expected for all of it.
    const EmptyHall second;
    RunFrames(3);
    std::vector<std::string> expected;
    if (GetParam() != ArtTier::Master)
        expected.push_back(
            fmt::format("Lane picture 'ProductionArt/V9/Machine/Conveyors/QXR_ConveyorBeltSurface_Common_v9' "
                        "was not found. Falling back to {}.",
                        StandIns.at(static_cast<std::size_t>(GetParam()))));
    EXPECT_EQ(Logs().Take(LogLevel::Warning), expected);
}

TEST_P(LaneOfTier, ANewHeapAtAnyMomentOfARepairLeavesNoTrace) {
    ConveyorLane& yellow = EmptyHall().Lane(Yellow);
    const auto repairFor = [&](double seconds) {
        const SequenceHandle repair = yellow.Run(yellow.Repair());
        RunSeconds(seconds);
        repair.Stop();
    };
    const auto broken = Look(yellow);
    // The moments fall early in the fade, near its middle, just after the lane has opened, while
    // the toolbox is leaving and after the end, so each kind of half-finished state is undone
    // once.
    for (const double moment : {0.08, 0.5, 1.15, 1.3, 2.0}) {
        repairFor(moment);
        yellow.ResetMaintenanceForNewCycle();
        EXPECT_FALSE(yellow.IsOperational());
        EXPECT_EQ(Look(yellow), broken) << moment;
        // These parts may be hidden again after the reset, where Look would miss a leftover fade,
        // so their color is checked directly. Older tiers may have no such part, hence the null
        // check.
        for (const SpriteRenderer* part : {yellow.SpanFrameRenderer(), yellow.StraightLowerNeckRenderer()})
            EXPECT_TRUE(!part || part->GetColor() == Color::White) << moment;
    }
    // After all those interrupted repairs an undisturbed one must still succeed.
    repairFor(2);
    EXPECT_TRUE(yellow.IsOperational());
    EXPECT_TRUE(yellow.IsBridgeVisible());
}

TEST_P(LaneOfTier, ARejectionPulsesAndLeavesNoTraceEvenWhenStopped) {
    ConveyorLane& yellow = EmptyHall().Lane(Yellow);
    const auto before = Look(yellow);
    // The first pass stops the flash after two frames, while it is plainly visible, and the second
    // lets it go on for another 0.4 seconds.
    for (const double seconds : {0.0, 0.4}) {
        const SequenceHandle flash = yellow.Run(yellow.FlashRejected());
        RunFrames(2);
        EXPECT_NE(Look(yellow), before);
        RunSeconds(seconds);
        flash.Stop();
        EXPECT_EQ(Look(yellow), before);
    }
}

TEST_F(Lane, TheAssemblysRepairedSectionHangsFromTheReceiverSection) {
    PackageOnly(ArtTier::Assembly);
    const EmptyHall hall;
    ConveyorLane& yellow = hall.Lane(Yellow);
    yellow.Run(yellow.Repair());
    RunSeconds(2);

    Bounds whole = SpriteNamed(yellow.Object(), "V2 Conveyor Fixed Receiver Yellow").WorldBounds();
    const Bounds lower = SpriteNamed(yellow.Object(), "V2 Yellow Deployable Lane Artwork").WorldBounds();
    // The top of the repaired section has to meet the bottom of the receiver section, with neither
    // a gap nor an overlap beyond 0.02.
    EXPECT_NEAR(lower.Max().y, whole.Min().y, 0.02f);
    whole.Enclose(lower);
    // Joined together, the two pieces must be as large as the undivided picture of a lane that was
    // never broken.
    EXPECT_THAT(whole.Size(), IsNear(SpriteNamed(hall.frame, "V2 Conveyor Assembly Green").WorldBounds().Size()));
}

TEST_F(Lane, ABeltOfShapesRollsOnceItsBridgeHasClosedTheGap) {
    PackageOnly(ArtTier::Shapes);
    ConveyorLane& yellow = EmptyHall().Lane(Yellow);
    const SceneObject& roller = *yellow.Object().Find("Maintenance Belt")->Find("Roller 1");
    const Vec3 parked = roller.LocalPosition();
    RunSeconds(0.5);
    // Half a second of running time must not move the roller, because the lane is still broken.
    EXPECT_EQ(roller.LocalPosition(), parked);
    const Color dull = SpriteNamed(yellow.Object(), "Receiver Color Band").GetColor();

    yellow.Run(yellow.Repair());
    RunSeconds(1.5);
    EXPECT_GT(roller.LocalPosition().y, parked.y + 0.1f);
    EXPECT_GT(SpriteNamed(yellow.Object(), "Receiver Color Band").GetColor().r, dull.r);
    const SceneObject& bridge = *yellow.Object().Find("Repair Bridge")->Find("Belt Base");
    // The ends of the bridge's unit square are taken to world space and back into the lane's own
    // space, where they lie at 0.46 and 1.24 along it. This way the scale and place of the
    // bridge's parents are included.
    EXPECT_THAT(yellow.Object().PointToLocal(bridge.PointToWorld(Down / 2.0f)), IsNear(Up * 0.46f));
    EXPECT_THAT(yellow.Object().PointToLocal(bridge.PointToWorld(Up / 2.0f)), IsNear(Up * 1.24f));
    EXPECT_EQ(CountNamed(yellow.Object(), "Marker "), 3);
}

} // namespace

} // namespace ostravel
