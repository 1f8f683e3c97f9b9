/*
 * Checks how bags share the colour lanes: where a bag may enter, how it rides and queues, and when
 * the receiver swallows it. Some tests place riders or claim a receiver by hand to make a lane
 * full or busy, then let real deliveries run into that state. Positions along a lane are
 * fractions, with 0 at the dock and 1 at the receiver end. A bag is marked removed when its lane
 * accepts it, but its object stays active until it has been swallowed.
 */
#include "PilotTest.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scenes.h"

namespace ostravel {
namespace {

using namespace testing;
using BeltsTest = PilotTest;

TEST_F(BeltsTest, EntrySlotIsTheNearestFreePlaceOnTheBagsOwnLane) {
    Start();
    BeltTraffic& belts = Pilot().Belts();
    // Wishes beyond the ends are clamped to the lane: -0.3 gives 0 and 1.4 gives 1.
    EXPECT_THAT(belts.HybridEntrySlot(Bag(Blue), -0.3f), Optional(0));
    EXPECT_THAT(belts.HybridEntrySlot(Bag(Blue), 1.4f), Optional(1));

    // A rider on the green lane takes no room from a blue bag, even at the same fraction.
    belts.AddRider(Bag(Green), 0.55f);
    EXPECT_THAT(belts.HybridEntrySlot(Bag(Blue), 0.55f), Optional(0.55f));
    auto& rider = belts.AddRider(Bag(OtherBlue), 0.5f);
    // Two bags need both their half lengths and a gap of 0.035 between centres. A wish just past
    // the rider is moved forward to that distance, one just before it backward.
    const float distance = belts.HybridTravellerHalfLength(Bag(Blue)) + rider.HalfLength + 0.035f;
    EXPECT_THAT(belts.HybridEntrySlot(Bag(Blue), 0.55f), Optional(FloatEq(0.5f + distance)));
    EXPECT_THAT(belts.HybridEntrySlot(Bag(Blue), 0.45f), Optional(FloatEq(0.5f - distance)));
    // Now 0.45 + 0.035 = 0.485 is needed even before the blue bag's own half length, which pushes
    // both candidate places off the belt.
    rider.HalfLength = 0.45f;
    EXPECT_EQ(belts.HybridEntrySlot(Bag(Blue), 0.5f), std::nullopt);
}

TEST_F(BeltsTest, LoneBagRidesOnTheBeltAndIsSwallowedOnTime) {
    StartWith({{Blue, Middle}, {Green, Rightward}});
    PilotBag& bag = Bag(Blue);
    bag.Object().SetRotation(Euler(-90, 30, 0));
    const float size = bag.Object().LocalScale().x;
    // Kept from before the drop, to compare its base colour with that of the material worn on the
    // belt.
    const MaterialRef own = bag.Renderers[0]->GetMaterial();
    bot.DropOn(bag, BagColorId::Blue, 0.4f);
    ASSERT_TRUE(RunUntil([&] { return bag.Removed; }, 1));
    const float accepted = Time::Now();

    RunSeconds(0.5);
    EXPECT_NEAR(ThrowFlights::ThrowBottom(bag), Stage().HybridField()->BeltHeight() + 0.012f, 0.001f);
    EXPECT_FLOAT_EQ(bag.Object().LocalScale().x, size * 0.76f);
    EXPECT_LT(Angle(bag.Rotation(), Euler(90, 0, 0)), 0.1f);
    EXPECT_EQ(bag.Renderers[0]->GetMaterial()->GetFloat("_LaneBit"), 1);
    EXPECT_EQ(bag.Renderers[0]->GetMaterial()->GetColor("_BaseColor"), own->GetColor("_BaseColor"));
    EXPECT_TRUE(Scenes::FindObject("V9 lane-local intake Blue"));

    ASSERT_TRUE(RunUntil([&] { return !bag.IsActive(); }, 2));
    // The ride adds up to 1.54 seconds, counted from acceptance and not from the drop.
    EXPECT_NEAR(Time::Now() - accepted, 0.24f + 0.72f + 0.58f, 0.06f);
    EXPECT_FALSE(Scenes::FindObject("V9 lane-local intake Blue"));
    EXPECT_FALSE(Pilot().Belts().FeelHasTravellers());
}

TEST_F(BeltsTest, BagsQueueAndTheReceiverTakesOneAtATime) {
    StartWith({{Blue, Leftward}, {OtherBlue, Middle}, {Green, Rightward}});
    BeltTraffic& belts = Pilot().Belts();
    // With the receiver claimed by the test, the first blue bag must stop at the end of the lane
    // and the second behind it.
    ASSERT_TRUE(belts.ClaimReceiver(BagColorId::Blue));
    for (const int id : {Blue, OtherBlue}) {
        bot.DoubleTap(Bag(id));
        RunSeconds(2.5);
    }
    const Vec2 lane = LanePoint(BagColorId::Blue, 1) - LanePoint(BagColorId::Blue, 0);
    EXPECT_LT(Distance(ScreenPoint(Bag(Blue)), LanePoint(BagColorId::Blue, 1)), 0.5f);
    // Riding bags are already shrunk to 0.76 of their size, and so are the half lengths measured
    // here. Dividing brings back the lengths that the spacing was reckoned with.
    const float halves =
        (belts.HybridTravellerHalfLength(Bag(Blue)) + belts.HybridTravellerHalfLength(Bag(OtherBlue))) / 0.76f;
    EXPECT_NEAR(Distance(ScreenPoint(Bag(Blue)), ScreenPoint(Bag(OtherBlue))) / Length(lane), halves + 0.035f, 0.002f);

    bot.DoubleTap(Bag(Green));
    ASSERT_TRUE(RunUntil([&] { return !Bag(Green).IsActive(); }, 3)) << "another lane's receiver is free";
    EXPECT_TRUE(Bag(Blue).IsActive());

    belts.FreeReceiver(BagColorId::Blue);
    ASSERT_TRUE(RunUntil([&] { return !Bag(Blue).IsActive(); }, 1));
    RunSeconds(0.5);
    EXPECT_TRUE(Bag(OtherBlue).IsActive());
    RunUntilQuiet();
    EXPECT_FALSE(Bag(OtherBlue).IsActive());
}

TEST_F(BeltsTest, DeliveryWaitsForRoomAndIsCalledOffWhenTheRoomGoes) {
    StartWith({{Blue, Rightward}, {ThirdBlue, Middle}});
    BeltTraffic& belts = Pilot().Belts();
    auto& jam = belts.AddRider(Bag(OtherBlue), 0.5f);
    // Centred at 0.5, a half length of 1 covers -0.5 to 1.5, so the whole lane is blocked.
    jam.HalfLength = 1;
    bot.DoubleTap(Bag(Blue));
    RunSeconds(6);
    EXPECT_EQ(GetHeap().feedback, "game.hint.make_room");
    // While the delivery waits for room, no other bag can be picked up.
    EXPECT_FALSE(bot.Grab(Bag(ThirdBlue)));

    // Room appears for three frames, enough for the delivery to go on, and then vanishes under
    // way.
    jam.HalfLength = 0;
    RunFrames(3);
    jam.HalfLength = 1;
    RunUntilQuiet();
    EXPECT_TRUE(LiesInHeap(Bag(Blue)));
}

TEST_F(BeltsTest, DropGoesToTheNearestLaneThatAcceptsThePoint) {
    Start();
    const DropTargets& targets = Pilot().Targets();
    for (const BagColorId color : AllBagColors) {
        const auto target = targets.FeelDropAt(LanePoint(color, 0.7f) + Vec2(0.03f * Width(), 0));
        EXPECT_EQ(target.lane, &Lane(color));
        EXPECT_NEAR(target.fraction, 0.7f, 0.03f);
    }
    const Vec2 dock = LanePoint(BagColorId::Green, 0);
    const float height = LanePoint(BagColorId::Green, 1).y - dock.y;
    // Below the dock a drop still counts within a margin: 5% of the lane's height is accepted, 6%
    // is not.
    EXPECT_TRUE(targets.FeelDropAt(dock - Vec2(0, 0.05f * height)).lane);
    EXPECT_FALSE(targets.FeelDropAt(dock - Vec2(0, 0.06f * height)).lane);
}

} // namespace

} // namespace ostravel
