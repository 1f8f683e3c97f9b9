/*
 * Checks the solid playfield that lies beneath the painted hall: floor, belts, receivers and the
 * rules for throws and escaped bags. The pictures are flat while the bags move in depth, so many
 * tests take a painted point, find its pixel through the camera and ask where that pixel meets a
 * given height. The fixture builds the hall first and then the playfield from it. Bags float
 * unless gravity is switched on, which lets a test place them exactly; a second fixture repeats
 * the belt rule with older art.
 */
#include "HallTest.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

namespace ostravel {
namespace {

using enum BagColorId;

class Playfield : public HallTest {
protected:
    /// A box that floats where it is put.
    static PlayfieldBag Bag(Vec3 position, Vec3 size = Vec3(1)) {
        SceneObject& object = SceneObject::Create("Bag");
        object.SetPosition(position);
        auto& body = object.Add<RigidBody>(BodySettings{.useGravity = false});
        SceneObject& model = object.CreateChild("Model");
        // Only the model is scaled. Scaling the parent would enlarge the collider a second time,
        // since it already has the full size.
        model.SetLocalScale(size);
        return {1, &body, {&object.Add<BoxCollider>(size)}, {&model.Add<MeshRenderer>(Mesh::Cube())}};
    }

    /// On the belt's plane, where the player sees that place of the lane.
    Vec3 OnLane(BagColorId color, float fraction) const {
        const ConveyorLane& lane = hall.Lane(color);
        // Unclamped, so that a fraction such as 2 gives a point beyond the receiver.
        const Vec3 painted = LerpUnclamped(lane.DockPoint(), lane.ReceiverPoint(), fraction);
        return field.AtHeight(hall.camera.WorldToScreen(painted), field.BeltHeight());
    }

    /// What a finger meets first at that pixel.
    const Collider* SolidAt(Vec2 pixel) const {
        const auto hit = Physics::Raycast(hall.camera.ScreenRay(pixel), 100);
        return hit ? hit->collider : nullptr;
    }

    EmptyHall hall;
    HybridPlayfield& field = hall.AddPlayfield();
    const ConveyorLane* green = &hall.Lane(Green);
};

TEST_F(Playfield, TheOutlineLiesUnderThePaintedRim) {
    const SceneObject& rim = *hall.frame.Find("V9 Platform Front Rim");
    const Bounds picture = rim.Get<SpriteRenderer>()->LocalBounds();
    const auto floorAt = [&](float x, float y) {
        // Turns a pixel of the 1200 by 1300 picture, counted from its top left corner, into a
        // place on the sprite. Pixel (600, 1155) gives x = 0 and y = 0.5 - 0.888 = -0.388 of the
        // height.
        const Vec3 painted = rim.PointToWorld(picture.Size() * Vec3(x / 1200 - 0.5f, 0.5f - y / 1300, 0));
        return field.AtHeight(hall.camera.WorldToScreen(painted), field.FloorHeight());
    };
    EXPECT_NEAR(field.InsideDistance(floorAt(600, 1155)), 0, 1e-3f);
    EXPECT_NEAR(field.InsideDistance(floorAt(20, 740)), 0, 1e-3f);
    // Distances are negative outside. The 7 units of height are ignored and only the 0.1 step
    // across the outline counts.
    EXPECT_NEAR(field.InsideDistance(floorAt(600, 45) + Vec3(0, 7, 0.1f)), -0.1f, 1e-3f);
    // The second argument is the clearance demanded from the outline, so the centre lies between 3
    // and 4 away from it.
    EXPECT_TRUE(field.Contains(field.Centre(), 3));
    EXPECT_FALSE(field.Contains(field.Centre(), 4));
}

TEST_F(Playfield, DroppedBagsComeToRestOnTheFloorAndOnABelt) {
    const PlayfieldBag inBowl = Bag(field.Centre() + Up * 2.0f);
    const PlayfieldBag onBelt = Bag(OnLane(Green, 0.3f) + Up * 2.0f);
    for (RigidBody* body : {inBowl.Body, onBelt.Body}) body->Settings().useGravity = true;
    RunSeconds(2);
    EXPECT_NEAR(inBowl.VisualBounds().Min().y, field.FloorHeight(), 0.02f);
    EXPECT_NEAR(onBelt.VisualBounds().Min().y, field.BeltHeight(), 0.02f);
}

TEST_F(Playfield, AReceiverIsSolidAtItsPostsAndHeaderButNotInItsMouth) {
    const SpriteRenderer& receiver = *green->FixedReceiverRenderer();
    const auto solidAt = [&](float x, float y) {
        // Pixels of the 343 by 520 receiver picture, again from the top left: x = 20 and 320 are
        // the posts, and y = 160 is the header.
        const Vec3 local = receiver.LocalBounds().Size() * Vec3(x / 343 - 0.5f, 0.5f - y / 520, 0);
        return SolidAt(hall.camera.WorldToScreen(receiver.Object().PointToWorld(local)));
    };
    EXPECT_EQ(solidAt(20, 300)->Object().Name(), "V9 Green receiver side");
    EXPECT_EQ(solidAt(320, 300)->Object().Name(), "V9 Green receiver side");
    EXPECT_EQ(solidAt(170, 160)->Object().Name(), "V9 Green receiver header");
    // Through the mouth the ray reaches the belt, which names its lane. The header belongs to the
    // same receiver but is no contact surface, so it gives null.
    EXPECT_EQ(field.TryGetContactLane(solidAt(170, 300)), green);
    EXPECT_EQ(field.TryGetContactLane(solidAt(170, 160)), nullptr);
}

TEST_F(Playfield, TheBeltIsDrawnAtTheHeightWhereBagsRideAndKeepsMoving) {
    const SpriteRenderer& belt = *green->BeltSurfaceRenderer();
    // The vector is a plane equation; a result of 0 means that the point where bags ride lies on
    // the plane the belt is drawn on.
    EXPECT_NEAR(Dot(belt.GetMaterial()->GetVector("_HybridPlane"), Vec4(OnLane(Green, 0.5f), 1)), 0, 1e-4f);
    EXPECT_EQ(belt.GetMaterial()->GetFloat("_BeltEnabled"), 1);
    RunSeconds(1);
    EXPECT_GT(belt.Overrides().GetFloat("_BeltPhase"), 0.4f);
}

TEST_F(Playfield, TheYellowBeltCarriesOnlyWhileItCanBeSeenButIsAlwaysALandingPlace) {
    ConveyorLane& yellow = hall.Lane(Yellow);
    const Vec3 point = OnLane(Yellow, 0.4f);
    const auto carries = [&] { return SolidAt(hall.camera.WorldToScreen(point)) != nullptr; };
    EXPECT_FALSE(carries());
    // A landing lane is found although the belt is not solid yet, and the extra height does not
    // change the answer.
    const auto landing = field.TryGetLandingLane(point + Up);
    ASSERT_TRUE(landing);
    EXPECT_EQ(landing->lane, &yellow);
    EXPECT_NEAR(landing->fraction, 0.4f, 1e-3f);
    // A shift of 0.7 is past the belt's edge, which is 0.61 from the middle.
    EXPECT_FALSE(field.TryGetLandingLane(point + Left * 0.7f));

    const SequenceHandle repair = yellow.Run(yellow.Repair());
    RunSeconds(0.3);
    // With this art the belt turns solid as soon as it begins to show, long before the lane is
    // operational.
    EXPECT_TRUE(carries());
    repair.Stop();
    yellow.ResetMaintenanceForNewCycle();
    // The playfield needs a frame to notice that the belt has gone.
    RunFrame();
    EXPECT_FALSE(carries());
}

TEST_F(Playfield, TheRepairedSpanFadesInOverTheToolbox) {
    const ConveyorLane& yellow = hall.Lane(Yellow);
    EXPECT_LT(yellow.ToolboxRenderer()->SortingOrder(), yellow.BeltSurfaceRenderer()->SortingOrder());
}

TEST_F(Playfield, TheSupportIsTheNearestPointOfTheBelt) {
    const auto beside = field.TryGetLaneSupport(green, OnLane(Green, 0.5f) + Vec3(1, 3, 0));
    // The point is 1 to the side of the middle and the belt is 0.61 wide on that side, which
    // leaves 0.39. The height of 3 does not count.
    EXPECT_NEAR(beside->distance, 1 - 0.61f, 1e-3f);
    EXPECT_NEAR(beside->fraction, 0.5f, 0.01f);
    EXPECT_EQ(beside->nearest.y, field.BeltHeight());
    // Beyond the receiver the answer stays at the end of the belt.
    EXPECT_EQ(field.TryGetLaneSupport(green, OnLane(Green, 2))->fraction, 1);
    EXPECT_FALSE(field.TryGetLaneSupport(nullptr, {}));
}

TEST_F(Playfield, AnAssistedThrowIsHeldBackFromTheReceiver) {
    const PlayfieldBag bag = Bag({});
    EXPECT_THAT(field.TryGetThrowAssistTarget(green, bag, OnLane(Green, 0.1f))->nearest, IsNear(OnLane(Green, 0.1f)));

    const auto held = field.TryGetThrowAssistTarget(green, bag, OnLane(Green, 1));
    const float frameStart = field.Object().Find("V9 Green receiver side")->Get<BoxCollider>()->WorldBounds().Min().z;
    // The bag reaches 0.5 ahead of its centre and keeps a gap of 0.12, so its centre stops 0.62
    // before the receiver's posts.
    EXPECT_NEAR(held->nearest.z + 0.5f + 0.12f, frameStart, 0.02f);
    // The distance is measured to the held-back point and so includes the correction.
    EXPECT_NEAR(held->distance, Distance(held->nearest, OnLane(Green, 1)), 1e-3f);

    // A bag 6 long finds no place on the belt in front of the receiver, so there is no target at
    // all.
    EXPECT_FALSE(field.TryGetThrowAssistTarget(green, Bag({}, {1, 1, 6}), OnLane(Green, 0.1f)));
}

TEST_F(Playfield, AThrowCountsWhenItIsSeenToEndOnTheBeltOrJustPastIt) {
    struct Throw {
        float from, to; // to the right of the belt's middle, whose edge is at 0.61
        float padding;
        bool crosses;
    };
    // Ending at 0.9 is just past the belt and counts, while 1.11 is too far. Stopping short at
    // -0.7 needs the padding of 0.3, which still does not reach -0.8, and a negative padding does
    // not take away a hit at -0.6. A bag that hangs still counts over the belt but not beside it.
    const Throw throws[] = {
        {-2, 0, 0, true},      {-2, 0.9f, 0, true},     {-2, 1.11f, 0, false},
        {-2, -0.7f, 0, false}, {-2, -0.7f, 0.3f, true}, {-2, -0.8f, 0.3f, false},
        {-2, -0.6f, -1, true}, {0, 0, 0, true},         {0.7f, 0.7f, 0, false},
    };
    // Moved towards the camera, so the bag is in the air yet is still seen over the middle of the
    // lane.
    const Vec3 aloft = OnLane(Green, 0.5f) - hall.camera.Object().ForwardAxis() * 4.0f;
    for (const auto& [from, to, padding, crosses] : throws) {
        const auto fraction =
            field.TryGetProjectedThrowCrossing(green, aloft + Right * from, aloft + Right * to, padding);
        EXPECT_EQ(fraction.has_value(), crosses) << from << " to " << to << " padded " << padding;
        // A miss has no fraction and passes with the default; a hit must lie halfway along the
        // lane.
        EXPECT_NEAR(fraction.value_or(0.5f), 0.5f, 0.01f);
    }
}

TEST_F(Playfield, ABagUnderTheFloorOrOverTheRimHasEscapedUnlessItIsStillArriving) {
    EXPECT_FALSE(field.IsLooseEscape(Bag(field.Centre())));
    EXPECT_TRUE(field.IsLooseEscape(Bag(field.Centre() + Down * 0.5f)));
    EXPECT_TRUE(field.IsLooseEscape(Bag(field.Centre() + Vec3(5, 5.9f, 0))));
    // Just above 6 units over the centre a bag outside the rim still counts as arriving, while at
    // 5.9 it has escaped.
    EXPECT_FALSE(field.IsLooseEscape(Bag(field.Centre() + Vec3(5, 6.1f, 0))));
}

TEST_F(Playfield, ABagRestingHalfOutsideTheViewEscapesAfterAWhile) {
    const PlayfieldBag bag = Bag(field.Centre() + Vec3(3.8f, 2, 0));
    // Asking is part of the test: the field notes the bag's state at each call, so the calls after
    // 0 seconds start or clear its wait.
    const auto escapedAfter = [&](double seconds) {
        RunSeconds(seconds);
        return field.IsLooseEscape(bag);
    };
    EXPECT_FALSE(escapedAfter(0));
    EXPECT_FALSE(escapedAfter(0.25));
    // Moving clears the wait. Without that, the second 0.25 would make 0.5 in total and the bag
    // would escape too early; it does so only after 0.25 + 0.1 = 0.35 seconds at rest.
    bag.Body->SetVelocity(Up);
    EXPECT_FALSE(escapedAfter(0));
    bag.Body->SetVelocity({});
    EXPECT_FALSE(escapedAfter(0));
    EXPECT_FALSE(escapedAfter(0.25));
    EXPECT_TRUE(escapedAfter(0.1));
}

TEST_F(Playfield, AFootprintIsJudgedInTheProposedPose) {
    // The bag's real place and turn are far from the proposed ones, so using them by mistake would
    // show. Lying across, it reaches 1.5 to the side and does not fit; turned by 90 degrees it
    // reaches 0.25 and fits with a margin of 0.3, but not of 1.
    const PlayfieldBag bag = Bag({50, 0, 0}, {3, 0.5f, 0.5f});
    bag.Body->Object().SetRotation(Euler(0, 30, 0));
    const Vec3 nearTheSide = field.Centre() + Right * 3.0f;
    EXPECT_FALSE(field.FullFootprintInside(bag, nearTheSide, Quat(), 0));
    EXPECT_TRUE(field.FullFootprintInside(bag, nearTheSide, Euler(0, 90, 0), 0.3f));
    EXPECT_FALSE(field.FullFootprintInside(bag, nearTheSide, Euler(0, 90, 0), 1));
}

class OlderArtPlayfield : public HallTest, public testing::WithParamInterface<ArtTier> {
protected:
    OlderArtPlayfield() { PackageOnly(GetParam()); }
};

INSTANTIATE_TEST_SUITE_P(Every, OlderArtPlayfield,
                         testing::Values(ArtTier::Assembly, ArtTier::Legacy, ArtTier::Shapes));

// Here the contact follows IsOperational and not the visible fade: it is still off at 0.8 seconds
// and on at 1.3.
TEST_P(OlderArtPlayfield, ABeltCarriesExactlyWhileItsLaneWorks) {
    EmptyHall hall;
    const HybridPlayfield& field = hall.AddPlayfield();
    const auto carries = [&](const char* name) { return field.Object().Find(name)->Get<BoxCollider>()->IsEnabled(); };
    EXPECT_TRUE(carries("V9 Blue belt contact"));
    EXPECT_FALSE(carries("V9 Yellow belt contact"));

    ConveyorLane& yellow = hall.Lane(Yellow);
    const SequenceHandle repair = yellow.Run(yellow.Repair());
    RunSeconds(0.8);
    EXPECT_FALSE(carries("V9 Yellow belt contact"));
    RunSeconds(0.5);
    EXPECT_TRUE(yellow.IsOperational());
    EXPECT_TRUE(carries("V9 Yellow belt contact"));
    // A point far past the end is moved back to the end itself, with no earlier stop before the
    // receiver as in the newest art.
    EXPECT_EQ(field.TryGetThrowAssistTarget(&yellow, {}, Forward * 20.0f)->fraction, 1);

    repair.Stop();
    yellow.ResetMaintenanceForNewCycle();
    RunFrame();
    EXPECT_FALSE(carries("V9 Yellow belt contact"));
}

} // namespace

} // namespace ostravel
