/*
 * Checks when a bag's contour shows, what tint and edge it takes, and which hint goes with it. The
 * helpers build a known scene: two free bags set apart, then walls placed just clear of a held
 * one. A test lets a set time pass and reads the contour, its shader values or the heap's hint
 * text. Several waits come in pairs, one short of a delay and one past it, so a changed delay in
 * the game can fail a test here.
 */
#include "FeelTest.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/storage/Resources.h"
#include "foundation/AdGamePause.h"
#include "presentation/guidance/BagContourMeshes.h"

namespace ostravel {
namespace {

class Guidance : public FeelTest {
protected:
    bool Glows(PilotBag& bag) { return feel->Contours().IsContourVisible(bag); }
    BagSoftContour& ContourOf(PilotBag& bag) { return *feel->Contours().ContourOf(bag); }
    // Goes by the name of the bag's child object, so the bag must already have its contour.
    static MeshRenderer& LineOf(const PilotBag& bag) {
        return *bag.Object().Find("Soft free-bag silhouette")->Get<MeshRenderer>();
    }

    /// Leaves a blue and a yellow bag, both free.
    std::pair<PilotBag&, PilotBag&> StartWithTwoBags() {
        Start();
        PilotBag &blue = BagOf(BagColorId::Blue), &yellow = BagOf(BagColorId::Yellow);
        Arrange({{blue.Id, {-1.4f, 1, 0}}, {yellow.Id, {1.4f, 1, 0}}});
        RunSeconds(2);
        return {blue, yellow};
    }

    /// A fixed box that no bag can push away.
    SceneObject& AddWall(Vec3 center, Vec3 size) {
        SceneObject& wall = SceneObject::Create("Wall");
        wall.SetPosition(center);
        wall.Add<BoxCollider>(size);
        return wall;
    }

    /// Grabs the bag, and puts a low roof over it.
    void GrabUnderRoof(PilotBag& bag) {
        ASSERT_TRUE(bot.Grab(bag));
        const Bounds box = bag.DirectContactBounds();
        // The roof is 1 high, so its underside is 0.505 - 0.5 = 0.005 above the bag: too low to
        // lift the bag, but not touching it at the start.
        AddWall(box.center + Up * (box.extents.y + 0.505f), {20, 1, 20});
    }

    void WallIn(const PilotBag& bag, Vec3 side) {
        const Bounds box = bag.DirectContactBounds();
        // Meant for unit vectors along an axis. With Left the size is (1, 5, 5), and the near face
        // stands 0.51 - 0.5 = 0.01 off the bag.
        AddWall(box.center + side * (box.ExtentAlong(side) + 0.51f), Vec3(5) - glm::abs(side) * 4.0f);
    }
};

TEST_F(Guidance, ExactlyTheBagsThatATapWouldSendGlowOnceTheHeapRests) {
    feel.LaunchIn(*this, FeelRig::Shipped);
    const auto anyGlows = [&] {
        return std::ranges::any_of(Pilot().Bags(), [&](const auto& bag) { return Glows(*bag); });
    };
    // A glow before the heap is ready ends this wait too, so that the check below can catch a
    // contour that came too early.
    ASSERT_TRUE(RunUntil([&] { return Pilot().IsReady() || anyGlows(); }, 60));
    RunSeconds(1.2);
    EXPECT_FALSE(anyGlows());
    RunSeconds(4);
    EXPECT_TRUE(anyGlows());
    // The yellow lane is still broken here, so a yellow bag must stay dark even if a tap could
    // free it.
    for (PilotBag& bag : GetHeap().Remaining())
        EXPECT_EQ(Glows(bag), bag.ExtractionState == ExtractionState::Tap && bag.Color != BagColorId::Yellow) << bag.Id;
    EXPECT_EQ(Hooks().Overlay()->CurrentMesh().VertexCount(), 0);

    // No frame runs before the check, so the contours must go within the call itself.
    Pilot().ResetPile();
    EXPECT_FALSE(anyGlows());
}

TEST_F(Guidance, ContourWaitsToShowAndOutlastsAFlicker) {
    const auto [blue, yellow] = StartWithTwoBags();
    EXPECT_FALSE(Glows(yellow));
    MendYellowLane();
    RunSeconds(1.5);
    EXPECT_TRUE(Glows(yellow));

    SceneObject& lid = AddWall(blue.Position() + Up * 1.2f, {2, 0.2f, 3});
    const auto glowsAfter = [&](double seconds, bool covered) {
        lid.SetActive(covered);
        // Refreshed at once, so that the seconds count from the moment the lid changes.
        Pilot().Available().RefreshAvailability();
        RunSeconds(seconds);
        return Glows(blue);
    };
    // The glow outlives 0.15 seconds of cover but not 0.4, and 0.9 seconds in the open are not
    // enough to bring it back.
    EXPECT_TRUE(glowsAfter(0.15, true));
    EXPECT_TRUE(glowsAfter(0.5, false));
    EXPECT_FALSE(glowsAfter(0.4, true));
    EXPECT_FALSE(glowsAfter(0.9, false));

    // At the next check blue has been open for at least 0.9 + 1.2 = 2.1 seconds. That is more than
    // the 1.5 that were enough for yellow above, so it is the press that keeps it dark.
    Tap(*bot.GripPoint(yellow));
    RunSeconds(1.2);
    EXPECT_FALSE(Glows(blue)) << "a press starts the wait again";
    RunSeconds(0.5);
    EXPECT_TRUE(Glows(blue));
}

TEST_F(Guidance, StuckBagShowsItsOpenEdgeOrTurnsWarm) {
    const auto [blue, yellow] = StartWithTwoBags();
    GrabUnderRoof(blue);
    for (const Vec3& side : {Left, Forward, Back}) WallIn(blue, side);
    // The pull goes left into a wall while the right side is open: the edge must point to the free
    // side, not along the pull.
    DragTo(GetHold().pressScreen + At(-0.15f, 0), 0.1);
    RunSeconds(0.5);
    EXPECT_EQ(GetHeap().feedback, "game.hint.bright_edge");
    EXPECT_TRUE(Glows(blue));
    EXPECT_EQ(ContourOf(blue).Tint(), ContourCues::ClarityFree);
    EXPECT_GT(ContourOf(blue).EdgeDirection().x, 0.25f);

    WallIn(blue, Right);
    RunSeconds(0.5);
    EXPECT_EQ(GetHeap().feedback, "game.hint.move_neighbors");
    EXPECT_EQ(ContourOf(blue).Tint(), ContourCues::ClarityWarm);

    // The bag is still walled in, but with the pointer back where it pressed there is no pull, and
    // the warm tint must go.
    DragTo(GetHold().pressScreen, 0.1);
    RunSeconds(0.3);
    EXPECT_EQ(GetHeap().feedback, "game.hint.neighbors_move");
    EXPECT_EQ(ContourOf(blue).Tint(), ContourCues::ClarityFree);
}

TEST_F(Guidance, HeldBagOfTheBrokenLaneIsWarmAndAFreedBagHasNoContour) {
    const auto [blue, yellow] = StartWithTwoBags();
    ASSERT_TRUE(bot.Lift(blue));
    RunSeconds(0.3);
    EXPECT_FALSE(Glows(blue));
    EXPECT_EQ(GetHeap().feedback, "game.hint.transfer_matching");
    bot.LetGo();
    RunUntilQuiet();

    // Only a roof is added and the sides stay open, so the warm tint here comes from the broken
    // lane.
    GrabUnderRoof(yellow);
    RunSeconds(0.5);
    EXPECT_TRUE(Glows(yellow));
    EXPECT_EQ(ContourOf(yellow).Tint(), ContourCues::ClarityWarm);
    EXPECT_EQ(GetHeap().feedback, "game.hint.yellow_closed");
}

TEST_F(Guidance, TimedHintGivesWayToTheIdleOneButNotDuringAPause) {
    Start();
    feel->Hints().ClarityTell("game.hint.stuck_pull", nullptr);
    {
        // Lasts to the end of this scope. Its 3 seconds do not count: the hint gives way between
        // 1.4 and 1.6 seconds of unpaused time.
        const AdGamePause pause;
        RunSeconds(3);
    }
    RunSeconds(1.4);
    EXPECT_EQ(GetHeap().feedback, "game.hint.stuck_pull");
    RunSeconds(0.2);
    EXPECT_EQ(GetHeap().feedback, "game.hint.double_tap");
}

TEST_F(Guidance, ShaderGetsThePhaseTheCycleAndTheEdge) {
    feel.LaunchIn(*this, FeelRig::Shipped);
    RunFrame();
    const struct {
        Color color;
        Vec3 edge, sentEdge;
        float cycle;
    } styles[] = {{ContourCues::ClarityFree, {0.02f, 0, 0}, {}, 1},
                  {ContourCues::ClarityFree, {0, 0, 0.25f}, Forward, 0},
                  {ContourCues::ClarityWarm, {}, {}, 0}};
    // An edge of length 0.02 counts as none: zero is sent and the colour cycles. One of 0.25 is
    // sent at unit length and stops the cycle, as the warm tint does even without an edge. The
    // phase depends on neither.
    for (const auto& [color, edge, sentEdge, cycle] : styles) {
        ContourOf(Bag(3)).SetStyle(color, edge, {});
        const ShaderValues& sent = LineOf(Bag(3)).Overrides();
        EXPECT_NEAR(sent.GetFloat("_PulsePhase"), 0.9167f, 0.001f);
        EXPECT_EQ(sent.GetFloat("_ColourCycle"), cycle);
        EXPECT_EQ(sent.GetVector("_EdgeDirection"), Vec4(sentEdge, 0));
    }
}

TEST_F(Guidance, BagsOfAKindShareACoarseSilhouetteThatFitsThem) {
    feel.LaunchIn(*this, FeelRig::Shipped);
    RunFrame();
    std::set<MeshRef> silhouettes;
    for (const PilotBag& bag : GetHeap().Remaining()) {
        const MeshRef& silhouette = LineOf(bag).GetMesh();
        // Bags that share a mesh add one entry between them, so the final size is the number of
        // different silhouettes.
        silhouettes.insert(silhouette);
        const Bounds own = bag.Renderers.front()->LocalBounds(), shell = silhouette->LocalBounds();
        EXPECT_LT(Distance(own.Min(), shell.Min()), 0.07f);
        EXPECT_LT(Distance(own.Max(), shell.Max()), 0.08f);
    }
    EXPECT_EQ(silhouettes.size(), 4);
}

TEST_F(Guidance, WithoutSilhouettesAWeldedCopyOfTheBagServes) {
    LaunchBare(FeelRig::Shipped);
    // Has to come before Initialize, which must then make the line from the bag's own mesh.
    Resources::Hide("Prototype3D/Rendering/DepthContourMeshes");
    static_cast<MeshRenderer*>(Bag(0).Renderers.front())->SetMesh(Mesh::Cube());
    Bag(0).Object().Add<BagSoftContour>().Initialize(Bag(0), Pilot().Finish().ContourMaterial(),
                                                     Pilot().Finish().MaskMaterial(), nullptr);
    EXPECT_EQ(Bag(0).Object().Find("Soft contour halo"), nullptr);
    // Each face of a cube has its own normal at a corner, and welding merges them into one that
    // points out along the diagonal, such as (0.577, 0.577, 0.577). An unwelded (1, 0, 0) would be
    // about 0.92 away from that and fail.
    for (const Vertex& corner : LineOf(Bag(0)).GetMesh()->Vertices())
        EXPECT_LT(Distance(corner.normal, Normalized(corner.position)), 1e-5f);
}

} // namespace

} // namespace ostravel
