/*
 * Builds the hall's surroundings with complete, partial and missing art, and checks both the
 * objects that result and the builder's geometric queries. Most tests go through EmptyHall; those
 * that need the return value of Build, or a missing camera, call the builder on a root of their
 * own. The queries are static and work without a built hall, but their answers depend on which
 * platform picture can be loaded, so art is changed before they are asked.
 */
#include "HallTest.h"

namespace ostravel {
namespace {

using Builder = RidazorEnvironmentBuilder;
using Environment = HallTest;

constexpr auto BackShell = "ProductionArt/V9/Machine/Platform/QXR_SortingPlatform_BackShell_v9";

TEST_F(Environment, ShippedArtFillsTheViewAndNeedsNoFallback) {
    const EmptyHall hall;
    ASSERT_TRUE(hall.backdrop);
    // This is the size of the camera's view, so the picture leaves no border.
    EXPECT_THAT(Vec2(hall.backdrop->WorldBounds().Size()), IsNear(Vec2(8.64f, 19.2f)));

    const SceneObject& platform = *hall.frame.Find("Deep Sorting Platform");
    EXPECT_EQ(platform.GetAllInTree<SpriteRenderer>().size(), 2U);
    const SpriteRenderer& rim = SpriteNamed(platform, "V9 Platform Front Rim");
    // The rim has to be drawn at or above this order to cover what stands behind the front edge.
    EXPECT_GE(rim.SortingOrder(), Builder::DeepPlatformFrontOccluderSortingOrder);
    EXPECT_THAT(Vec2(rim.WorldBounds().Max()), IsNear(Vec2(4.24f, -0.12f)));
    EXPECT_THAT(Logs().Take(LogLevel::Warning), testing::IsEmpty());
}

TEST_F(Environment, ASquareBackdropStillCoversTheWholeHeight) {
    AddPicture("ProductionArt/V3/Environment/QXR_NightTerminalBackdrop_BeltFree_v3", {20, 20});
    // The height decides the scale: 20 by 20 shrinks to 19.2 by 19.2, and the sides reach well
    // past the 8.64 wide view.
    EXPECT_THAT(Vec2(EmptyHall().backdrop->WorldBounds().Size()), IsNear(Vec2(19.2f)));
}

TEST_F(Environment, EachSocketLiesOnItsDockAndPointsUpItsLane) {
    const EmptyHall hall;
    for (const ConveyorLane* lane : hall.lanes) {
        const SceneObject& socket = *hall.frame.Find(fmt::format("Platform Dock Socket {}", NameOf(lane->ColorId())));
        EXPECT_THAT(socket.Position(), IsNear(lane->DockPoint()));
        // The direction is compared as a unit vector, so lanes of different lengths and leans are
        // judged alike.
        EXPECT_THAT(socket.UpAxis(), IsNear(Normalized(lane->ReceiverPoint() - lane->DockPoint())));
    }
}

TEST_F(Environment, WithoutArtTheHallIsDrawnFromShapes) {
    Resources::Hide("ProductionArt/");
    SceneObject& root = SceneObject::Create("Root");
    EXPECT_FALSE(Builder::Build(root, &root.Add<Camera>()));

    EXPECT_EQ(Logs().Count("Falling back to the programmable graybox environment."), 1);
    EXPECT_EQ(Logs().Count("QXR_SortingPlatform_BackShell_v9' was not found. Falling back to the platform drawn from "
                           "shapes."),
              1);
    EXPECT_EQ(Logs().Count("QXR_SortingPlatform_FrontRim_v9' was not found."), 1);
    EXPECT_EQ(Logs().Count("QXR_ReceiverServicePlinth_Grounded_v9' was not found."), 1);
    EXPECT_EQ(CountNamed(root, "Runway Light"), 18);
    EXPECT_EQ(CountNamed(root, "Platform Front Panel"), 5);
    // Seven parts for each of the four lanes.
    EXPECT_EQ(CountNamed(root, "Socket "), 4 * 7);
}

TEST_F(Environment, WithoutACameraOnlyTheBackdropFallsBack) {
    SceneObject& root = SceneObject::Create("Root");
    EXPECT_FALSE(Builder::Build(root, nullptr));
    EXPECT_TRUE(root.Find("Full Background"));
    // The platform does not need the camera, so it still comes from the shipped art although Build
    // reports a fallback.
    EXPECT_TRUE(root.Find("V9 Platform Front Rim"));
    EXPECT_FALSE(Builder::BuildDeepSortingPlatform(nullptr));
}

TEST_F(Environment, PlatformQueriesFollowThePaintedShell) {
    // Pairs of points close in on the outline. At x = 0 the area begins between -0.01 and -0.03
    // and ends between -7.92 and -7.94; its sides lie between 4.02 and 4.04 from the middle.
    for (const Vec2& point : {Vec2(0, -0.03f), Vec2(0, -7.92f), Vec2(4.02f, -4.35f)})
        EXPECT_TRUE(Builder::ContainsDeepPlatformLuggageEnvelopePoint(point)) << ToString(point);
    for (const Vec2& point : {Vec2(0, -0.01f), Vec2(0, -7.94f), Vec2(-4.04f, -4.35f)})
        EXPECT_FALSE(Builder::ContainsDeepPlatformLuggageEnvelopePoint(point)) << ToString(point);

    // The wall takes over where the luggage area ends, and (0, -7.92) belongs to both. The point
    // (4, -8.2) is refused although x and y would each pass elsewhere, so the outline narrows
    // towards the bottom and is no plain box.
    for (const Vec2& point : {Vec2(0, -8.7f), Vec2(0, -7.92f), Vec2(-4.1f, -6.7f)})
        EXPECT_TRUE(Builder::ContainsDeepPlatformFrontWall(point)) << ToString(point);
    for (const Vec2& point : {Vec2(0, -8.72f), Vec2(0, -7.9f), Vec2(4.12f, -6.7f), Vec2(4, -8.2f)})
        EXPECT_FALSE(Builder::ContainsDeepPlatformFrontWall(point)) << ToString(point);
}

TEST_F(Environment, PlatformQueriesFollowTheShapesWhenTheShellIsMissing) {
    // The queries now use the outline of the drawn platform, whose upper limit is lower: between
    // -1.2 and -1.3 instead of just below 0.
    Resources::Hide(BackShell);
    EXPECT_FALSE(Builder::ContainsDeepPlatformLuggageEnvelopePoint({0, -1.2f}));
    EXPECT_TRUE(Builder::ContainsDeepPlatformLuggageEnvelopePoint({0, -1.3f}));
    EXPECT_TRUE(Builder::ContainsDeepPlatformFrontWall({0, -8.4f}));
    EXPECT_FALSE(Builder::ContainsDeepPlatformFrontWall({0, -8.5f}));
    EXPECT_TRUE(Builder::ContainsDeepPlatformBasinPoint({0, -2.45f}));
    EXPECT_FALSE(Builder::ContainsDeepPlatformBasinPoint({0, -2.35f}));
}

TEST_F(Environment, AnOlderDeckGetsMirroredShoulders) {
    AddPicture("OldDeck", {4, 4});
    AddPicture("ProductionArt/V3/Integration/QXR_PlatformShoulder_Left_v3", {4, 4});
    SpriteRef oldDeck = Sprite::Load("OldDeck");
    // Stores the other deck under the shell's path before anything loads it, so the builder finds
    // a picture there that is not the newer shell and takes its route for older decks.
    Resources::Cached<const Sprite>(BackShell, [&] { return oldDeck; });

    const EmptyHall hall;
    const SceneObject& left = *hall.frame.Find("Fallback Production Platform Left Shoulder");
    const SceneObject& right = *hall.frame.Find("Fallback Production Platform Right Shoulder");
    // The point lies off the centre on purpose. A shoulder that was merely moved across, without
    // being flipped, would match at its centre but not here.
    EXPECT_THAT(right.PointToWorld({0.01f, 0.01f, 0}), IsNear(left.PointToWorld({0.01f, 0.01f, 0}) * Vec3(-1, 1, 1)));
    EXPECT_EQ(CountNamed(hall.frame, "Front Rim Opaque Join"), 2);
    EXPECT_TRUE(Builder::ContainsDeepPlatformFrontWall({3.7f, -1}));
    EXPECT_FALSE(Builder::ContainsDeepPlatformFrontWall({3.8f, -1}));
}

TEST(Layout, ReceiversKeepTheirMarginFromTheSides) {
    for (const auto& lane : ConveyorLayout::CreateProductionConfigurations())
        EXPECT_TRUE(ConveyorLayout::ReceiverEnvelopeFitsTargetFrame(lane));
    EXPECT_TRUE(ConveyorLayout::ReceiverEnvelopeFitsTargetFrame({.ReceiverPoint = {3.4f, 0}}));
    EXPECT_FALSE(ConveyorLayout::ReceiverEnvelopeFitsTargetFrame({.ReceiverPoint = {-3.41f, 0}}));
}

} // namespace

} // namespace ostravel
