/*
 * Checks the likeness mode's pulling, its reaction to obstacles and lost bags, and the touch cue
 * drawn under the finger. A pinned bag follows the finger along the hold's plan and is delivered
 * only after it has come all the way out. The cue is judged by its mesh: an arrow for a pull, a
 * ring for a tap or a refusal, and nothing once it has faded. Several tests change the scene
 * behind the mode's back, so the order of those changes matters.
 */
#include "pilot/modes/LikenessPlay.h"

#include "ModeTest.h"
#include "pilot/modes/LikenessTouchCueGraphic.h"

namespace ostravel {
namespace {

class LikenessPlayTest : public ModeTest {
protected:
    void SetUp() override { Open(Likeness); }

    LikenessPlay& Play() { return dynamic_cast<LikenessPlay&>(Pilot().Development()); }
    LikenessTouchCueGraphic& Cue() { return *Stage().Root().GetInTree<LikenessTouchCueGraphic>(); }
    void PinBlue() {
        Arrange({{Blue, Middle}, {Green, Covering}});
        ASSERT_EQ(Bag(Blue).ExtractionState, ExtractionState::DragOnly);
    }
};

TEST_F(LikenessPlayTest, PinnedBagFollowsTheFingerBothWaysAndMustComeAllTheWayOut) {
    PinBlue();
    player.Tap(Bag(Blue));
    EXPECT_EQ(Hint(), "game.hint.must_pull");
    EXPECT_FALSE(Bag(Green).Body->IsKinematic() || Pilot().HeldBag());

    // Taken while the bag lies at rest. It still holds for the second grab, because the refusal in
    // between puts the bag back in the same place.
    const Vec2 end = Play().GetExtractionScreenPoint(Bag(Blue));
    const Vec3 cover = Bag(Green).Position();
    player.Grab(Bag(Blue));
    const Hold& hold = GetHold();
    // The hold is a reference that changes with the drag, so the path is copied.
    const std::vector<Vec3> path = hold.heldPlan.Points;
    // The bag mirrors the finger: 0.8 of the gesture puts it at 0.8 of the first leg. Pulling the
    // opposite way stops at the start of the path instead of pushing the bag beyond it.
    DragTo(hold.pressScreen + hold.heldGesture * 0.8f, 0.3);
    EXPECT_LT(Distance(Bag(Blue).Position(), Lerp(path[0], path[1], 0.8f)), 0.001f);
    DragTo(hold.pressScreen - hold.heldGesture, 0.3);
    EXPECT_EQ(Bag(Blue).Position(), path[0]);
    EXPECT_EQ(Hint(), "game.hint.pull_out");

    MoveTo(LanePoint(BagColorId::Blue, 0));
    Release();
    player.Wait();
    EXPECT_EQ(Hint(), "game.hint.bag_returned") << "the finger was at the dock, but the bag was not out";

    player.Grab(Bag(Blue));
    DragTo(end, 0.2);
    ASSERT_TRUE(RunUntil([&] { return Play().IsExtracted(); }, 1));
    // The cover stays exactly in place while the bag is held and falls only after the release.
    EXPECT_EQ(Bag(Green).Position(), cover);
    player.CarryTo(BagColorId::Blue);
    Release();
    // The object exists just for the delivery, so it must be caught on the way; one frame after
    // the wait it is gone.
    ASSERT_TRUE(RunUntil([] { return Scenes::FindObject("Receiving mouth depth") != nullptr; }, 1));
    player.Wait();
    EXPECT_EQ(Hint(), "game.hint.next_bag");
    EXPECT_LT(Bag(Green).Position().y, cover.y - 0.5f);
    EXPECT_FALSE(Bag(Blue).IsActive());
    RunFrame();
    EXPECT_FALSE(Scenes::FindObject("Receiving mouth depth"));
}

TEST_F(LikenessPlayTest, BagNeverPassesThroughWhatHasComeIntoItsWay) {
    Arrange({{Blue, Middle}});
    const Vec3 rest = Bag(Blue).Position();
    // The block arrives after the heap was arranged, so the bag still counts as free and meets the
    // block on its ride.
    SceneObject& block = AddBlock(rest + Vec3(0, 1.2f, 0.5f), Vec3(0.2f));

    player.Tap(Bag(Blue));
    player.Wait();
    EXPECT_EQ(Hint(), "game.hint.bag_returned");
    EXPECT_EQ(Bag(Blue).Position(), rest);
    EXPECT_EQ(Pilot().RemainingCount(), 1);

    // Availability is worked out while the block is off, which gives a plan that leads through its
    // place. With the block back, the pull must stop at the contact rather than follow the plan.
    block.SetActive(false);
    Pilot().Available().RefreshAvailability();
    block.SetActive(true);
    EXPECT_FALSE(player.PullOut(Bag(Blue)));
    EXPECT_EQ(Logs().Count("Likeness hold contact: id=1"), 1);
}

TEST_F(LikenessPlayTest, HeapThatLosesABagAnswersOnlyTheNewPileCorner) {
    Arrange({{Blue, Middle}, {Green, Rightward}, {Red, Leftward}});
    player.Tap(Bag(Blue));
    RunSeconds(0.5);
    // Green is thrown out of the pile while Blue rides, and the heap is found unsettled when the
    // ride is over.
    Bag(Green).Object().SetPosition(Stage().PileCenter() + Vec3(6, 1, 0));
    player.Wait();
    EXPECT_EQ(Hint(), "game.hint.unsettled");

    player.Grab(Bag(Red));
    EXPECT_FALSE(Pilot().HeldBag());
    Release();
    player.PressNewPile();
    RunUntilQuiet();
    EXPECT_EQ(Pilot().RemainingCount(), 48);
    player.Tap(*player.Takeable(ExtractionState::Tap).at(0));
    player.Wait();
    EXPECT_EQ(Pilot().RemainingCount(), 47);
}

TEST_F(LikenessPlayTest, ArrowStaysUnderTheFingerAndFadesAfterIt) {
    PinBlue();
    player.Grab(Bag(Blue));
    // Two seconds of holding show that the arrow doesn't run out while the finger is down.
    RunSeconds(2);
    const UiMesh& arrow = Cue().CurrentMesh();
    ASSERT_EQ(arrow.TriangleCount(), 12);
    const Vec2 shaft = arrow.vertices[2].position - arrow.vertices[1].position;
    // A dot product above 0.999 allows about 2.5 degrees between the shaft and the gesture.
    EXPECT_GT(Dot(Normalized(shaft), Normalized(GetHold().heldGesture)), 0.999f);

    Release();
    // The arrow outlives the release: it is still there after 0.6 seconds and gone after 0.75.
    RunSeconds(0.6);
    EXPECT_TRUE(Cue().IsEnabled());
    RunSeconds(0.15);
    EXPECT_FALSE(Cue().IsEnabled());

    ASSERT_TRUE(player.PullOut(Bag(Blue)));
    RunFrame();
    EXPECT_FALSE(Cue().IsEnabled()) << "a freed bag needs no arrow";
}

TEST_F(LikenessPlayTest, RingIsAmberAndLastsLongerOnABagThatCannotBeTaken) {
    auto bags = GetHeap().Remaining();
    // The bag must be blocked and yet have a spot that can be touched. The list is kept in a
    // variable because the iterator found in it is used further down.
    const auto buried =
        std::ranges::find_if(bags, [&](PilotBag& bag) { return !bag.IsRemovable && player.GripPoint(bag); });
    ASSERT_NE(buried, bags.end());
    player.Grab(*buried);
    EXPECT_EQ(Hint(), "game.hint.free_neighbor");
    EXPECT_EQ(Pilot().BlockedPickCount(), 1);
    // At 0.37 seconds this ring is still drawn, while the one on a free bag below is gone by then.
    // Little blue in the colour makes it amber; the free bag's ring has the full 255.
    RunSeconds(0.37);
    EXPECT_TRUE(Cue().IsEnabled());
    EXPECT_LT(Cue().CurrentMesh().vertices[1].color.b, 128);
    RunSeconds(0.07);
    EXPECT_FALSE(Cue().IsEnabled());
    Release();

    player.Grab(*player.Takeable(ExtractionState::Tap).at(0));
    RunSeconds(0.3);
    EXPECT_EQ(Cue().CurrentMesh().vertices[1].color.b, 255);
    RunSeconds(0.07);
    EXPECT_FALSE(Cue().IsEnabled());
}

TEST_F(LikenessPlayTest, ArrowIsCutAtTheScreensEdgeAndBecomesARingWithoutRoom) {
    player.Grab(*player.Takeable().at(0));
    const auto meshAt = [&](float fromEdge, float opacity = 1) {
        // The cue starts the given number of pixels from the right edge on a width of 1080 and
        // points right; 540 is the middle of the screen.
        Cue().SetCue({1 - fromEdge / 1080, 0.5f}, {1, 0}, ExtractionState::DragOnly, true, opacity, 1);
        return Cue().CurrentMesh();
    };
    const auto tipOf = [](const UiMesh& arrow) { return arrow.vertices[2].position.x; };
    EXPECT_NEAR(tipOf(meshAt(540)), 86, 0.01f);
    // Mesh positions count from the middle. The arrow starts at 540 - 56 = 484 and is cut at 526,
    // which leaves 14 to the edge and 42 for the arrow. Starting 4 further out leaves 38, and a
    // ring is drawn instead.
    EXPECT_NEAR(tipOf(meshAt(56)), 540 - 14, 0.01f);
    EXPECT_EQ(meshAt(52).TriangleCount(), 192);
    EXPECT_NEAR(meshAt(52).Extent().width, 4 * (14 + 2.1f), 0.01f);
    EXPECT_EQ(meshAt(540, 0).TriangleCount(), 0);
}

} // namespace

} // namespace ostravel
