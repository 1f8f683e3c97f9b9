/*
 * Checks the cues drawn over the game by looking at their meshes: how far they reach, how many
 * vertices they have and in which colour. The first group draws a cue graphic alone on a canvas,
 * where exact sizes can be compared. The second plays with the FeelDrag rig and reads the
 * overlay's mesh after hooks or a carried bag have changed it.
 */
#include "FeelTest.h"
#include "support/CanvasTest.h"
#include "support/game/DevelopmentBot.h"

namespace ostravel {
namespace {

using Mark = GameFeelCueGraphic::Mark;
using Cues = GameFeelCueGraphic::Cues;

/// On a canvas 1080 wide, where a unit of the cues is two pixels and the middle of the screen is the origin.
class CueDrawing : public CanvasTest {
protected:
    // Places a new graphic on each call, so the mesh returned earlier keeps its own drawing and
    // two results can be compared side by side.
    const UiMesh& Draw(const std::vector<Mark>& marks, const Cues& cues) {
        auto& graphic = Place<GameFeelCueGraphic>(Root(), {0, 0}, {1, 1});
        graphic.Present(marks, cues);
        return graphic.CurrentMesh();
    }

    static constexpr Vec2 Middle{0.5f, 0.5f};
};

TEST_F(CueDrawing, MarkSaysHowTheBagComesOut) {
    // Extents are left, bottom, width and height around the origin. Closing a mark lowers its
    // bottom from -24.6 to -31.6 while the top stays at 24.6. A pull direction to the right moves
    // the right edge from 15 to -15.6 + 50.8 = 35.2.
    const std::pair<Mark, Rect> marks[] = {
        {{.Point = Middle}, {-24.6f, -24.6f, 49.2f, 49.2f}},
        {{.Point = Middle, .Closed = true}, {-24.6f, -31.6f, 49.2f, 56.2f}},
        {{.Point = Middle, .PullOnly = true}, {-15, -3.6f, 30, 7.2f}},
        {{.Point = Middle, .PullDirection = {0.1f, 0}, .PullOnly = true}, {-15.6f, -18.6f, 50.8f, 37.2f}},
    };
    for (const auto& [mark, extent] : marks) EXPECT_THAT(Draw({mark}, {}).Extent(), IsRect(extent, 0.1f));
}

TEST_F(CueDrawing, RefusalRingWidensAsItFades) {
    const UiMesh& fresh = Draw({}, {.blockedPoint = Middle, .blockedOpacity = 1});
    const UiMesh& fading = Draw({}, {.blockedPoint = Middle, .blockedOpacity = 0.2f});
    EXPECT_NEAR(fresh.Extent().XMax(), 17.6f, 0.1f);
    // Opacity falls by 0.8 and the reach grows by 8 pixels, from 17.6 to 25.6.
    EXPECT_NEAR(fading.Extent().XMax(), 25.6f, 0.1f);
    EXPECT_NEAR(fading.vertices.front().color.ToColor().a, 0.176f, 0.004f);
}

TEST_F(CueDrawing, PullArrowStandsLeftOfTheGripAndKeepsOffTheEdge) {
    const auto arrowAt = [&](Vec2 grip) {
        return Draw({}, {.pulling = true, .grip = grip, .direction = {0, 0.1f}}).Extent();
    };
    EXPECT_NEAR(arrowAt(Middle).Center().x, -62, 0.01f);
    // The left edge lies at -540, so the usual 62 pixels to the left would put the arrow at -602,
    // off the screen. It is held at -480 instead, 60 pixels inside.
    EXPECT_NEAR(arrowAt({0, 0}).Center().x, -480, 0.01f);
    EXPECT_NEAR(arrowAt({0, 0}).y, -1110, 0.01f);
}

class FeelDragCues : public FeelTest {
protected:
    void SetUp() override { Start(FeelRig::FeelDrag); }

    const UiMesh& Shown() { return Hooks().Overlay()->CurrentMesh(); }
    // Matches the exact 32-bit colour, so a cue drawn with any other alpha isn't counted. One
    // plain rectangle gives 4.
    int VerticesIn(Color ink) { return std::ranges::count(Shown().vertices, Color32::From(ink), &UiVertex::color); }

    // Leaves the bag in hand above its lane, because the belt cue is shown for a held bag.
    void CarryOverOwnLane(PilotBag& bag) {
        DevelopmentBot hand(*this);
        ASSERT_TRUE(hand.PullOut(bag));
        hand.CarryTo(bag.Color);
        RunSeconds(0.5);
    }
};

TEST_F(FeelDragCues, OnlyBagsThatCanBeTakenAreMarked) {
    RunFrame();
    EXPECT_GT(Shown().VertexCount(), 0);
    // Takes away each bag that could be extracted and keeps the blocked ones, so anything still
    // drawn would be a mark on a blocked bag.
    for (auto& [bag, plan] : GetHeap().extractionPlans) bag->Removed = plan.State != ExtractionState::Blocked;
    Hooks().FeelPresentationTick();
    EXPECT_EQ(Shown().VertexCount(), 0);
}

TEST_F(FeelDragCues, HeldBagsBeltLightsUpUnlessItIsBroken) {
    constexpr Color AcceptingBelt{0.75f, 0.93f, 1, 0.13f}, Dash{1, 0.73f, 0.4f, 0.75f};
    PilotBag &blue = BagOf(BagColorId::Blue), &yellow = BagOf(BagColorId::Yellow);
    Arrange({{blue.Id, {-1.4f, 1, 0}}, {yellow.Id, {1.4f, 1, 0}}});
    CarryOverOwnLane(blue);
    EXPECT_EQ(VerticesIn(AcceptingBelt), 4);
    EXPECT_EQ(VerticesIn(Dash), 0);
    const Rect belt = Pilot().Targets().FeelLaneAcceptanceViewport(Lane(blue.Color));
    // Viewport coordinates run from 0 to 1, so 0.5 is taken off to measure from the middle of the
    // screen as the mesh does.
    EXPECT_LT(Distance(Shown().Extent().Center(), At(belt.Center().x - 0.5f, belt.Center().y - 0.5f)), 1);

    // Cancels the hold before lifting the finger, so that blue isn't let go as a drop on its belt.
    Pilot().CancelPointer();
    Release();
    RunUntilQuiet();
    CarryOverOwnLane(yellow);
    EXPECT_EQ(VerticesIn(Dash), Shown().VertexCount());
    EXPECT_EQ(VerticesIn(Dash), 4);
}

TEST_F(FeelDragCues, RefusalPointsAtTheBagAboveAndFades) {
    RunFrame();
    const int marks = Shown().VertexCount();
    Hooks().FeelPresentationBlocked(Bag(0), At(0.5f, 0.3f));
    RunFrame();
    const int withSign = Shown().VertexCount();
    EXPECT_GT(withSign, marks);
    Hooks().FeelPresentationPressure(Bag(0), bot.Find(ExtractionState::Tap), At(0.5f, 0.3f));
    RunSeconds(0.35);
    // After 0.35 seconds both cues still add vertices; by 0.45 the count is back to the bag marks
    // alone.
    EXPECT_GT(Shown().VertexCount(), withSign);
    RunSeconds(0.1);
    EXPECT_EQ(Shown().VertexCount(), marks);
}

} // namespace

} // namespace ostravel
