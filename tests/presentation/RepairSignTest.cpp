/*
 * Checks the sign that repairs the yellow lane, the counter of sorted bags, and how the header
 * fits the screen. A tap on the sign starts the repair directly, without the offer card, unless
 * something is in the way. For the counter the tests set the remaining count by hand and call
 * UpdateHud, then compare the number, which changes at once, with the bar, which needs time.
 * Layout is read after a frame has followed the change of screen.
 */
#include "engine/host/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "foundation/text/RidazorLocalization.h"
#include "hall/ConveyorLane.h"
#include "presentation/PresentationTest.h"

namespace ostravel {
namespace {

class Hud : public PresentationTest {
protected:
    RepairSign& Sign() { return Presentation().Sign(); }
    bool IsRepairing() { return Lane(BagColorId::Yellow).IsRepairInProgress(); }
};

TEST_F(Hud, TapOnTheSignRepairsTheLaneAtOnceAndWithoutAnAdvert) {
    StartSmall();
    ASSERT_TRUE(Sign().RepairSignVisible());
    Tap(Sign().RepairSignScreenPoint());
    EXPECT_TRUE(Pilot().IsBusy());
    // The sign shrinks away: about half its size after 0.3 seconds and gone by 0.7.
    RunSeconds(0.3);
    EXPECT_NEAR(Named("Floating repair sign").LocalScale().x, 0.5f, 0.1f);
    RunSeconds(0.4);
    EXPECT_FALSE(Sign().RepairSignVisible());

    RunUntilQuiet();
    EXPECT_TRUE(GetHeap().IsYellowOperational());
    EXPECT_EQ(Hint(), "game.hint.yellow_ready");
    EXPECT_FALSE(Presentation().Offer().RepairOfferOpen());
    EXPECT_THAT(GetPhone().launches, testing::IsEmpty());
}

TEST_F(Hud, SignWorksWhileTheHeapIsStillFalling) {
    LaunchGame();
    // Five frames leave the heap still moving; waiting for quiet here would defeat the test.
    RunFrames(5);
    Tap(Sign().RepairSignScreenPoint());
    EXPECT_TRUE(IsRepairing());
    RunUntilQuiet();
    EXPECT_TRUE(GetHeap().IsYellowOperational());
}

TEST_F(Hud, SignRefusesWhileABagIsHeldAWindowIsOpenOrABagHangsInFront) {
    StartSmall();
    ASSERT_TRUE(bot.Grab(Bag(Blue)));
    // Called directly, because the pointer is busy holding the bag.
    Sign().OpenRepairOffer();
    EXPECT_FALSE(IsRepairing());
    bot.LetGo();
    RunUntilQuiet();

    Presentation().Tour().OpenTour();
    Sign().OpenRepairOffer();
    PressBack();
    // With the window closed again, these frames show that the refused request was not kept for
    // later.
    RunFrames(2);
    EXPECT_FALSE(IsRepairing());

    // Taken from physics first, so that the bag stays where it is put, in line with the sign,
    // instead of falling.
    Bag(Blue).TakeFromPhysics();
    Bag(Blue).SetFeelPose(Stage().PointAtDepth(Sign().RepairSignScreenPoint(), 20), {});
    Press(Sign().RepairSignScreenPoint());
    EXPECT_FALSE(IsRepairing());
    EXPECT_TRUE(Sign().RepairSignVisible());
}

TEST_F(Hud, SignIsLetteredInRussianAndCaptionedInEnglish) {
    LaunchGame();
    const Image& picture = *Named("Floating repair sign").Get<Image>();
    const TextLabel& caption = *picture.Object().GetInTree<TextLabel>();
    EXPECT_EQ(picture.GetSprite()->Name(), "RepairSignOwnedTextless");
    EXPECT_TRUE(caption.Object().IsActiveSelf());

    // The picture and the caption must change within this call, as no frame follows. The Russian
    // picture has its own lettering, so a caption would repeat it.
    RidazorLocalization::SetPreference("ru");
    EXPECT_EQ(picture.GetSprite()->Name(), "RepairSignOwned");
    EXPECT_FALSE(caption.Object().IsActiveSelf());
}

TEST_F(Hud, NumberChangesAtOnceWhileTheBarFollowsAndAPauseHoldsOnlyTheBar) {
    LaunchGame();
    // 48 - 12 = 36 bags are sorted, so the bar is on its way to 36 / 48 = 0.75 and has come to
    // about 0.4 after a quarter of a second.
    GetHeap().RemainingCount = 12;
    Pilot().Context().hud.UpdateHud();
    EXPECT_EQ(Count(), "36");
    RunSeconds(0.25);
    const HeapCounter& counter = Presentation().Counter();
    EXPECT_NEAR(counter.DisplayedProgress(), 0.4f, 0.03f);

    const UiRect& sign = *Named("Floating repair sign").Get<UiRect>();
    const float height = sign.Offset().y;
    AdGamePause pause;
    RunSeconds(0.5);
    EXPECT_NEAR(counter.DisplayedProgress(), 0.4f, 0.03f);
    // The sign keeps floating through the pause, so it is only the bar that waits.
    EXPECT_GT(std::abs(sign.Offset().y - height), 1);

    // Ended by hand, since the bar must move on before the scope closes.
    pause.Dispose();
    RunSeconds(0.5);
    EXPECT_EQ(Named("Sorted progress").Get<UiRect>()->AnchorMax(), Vec2(0.75f, 1));
}

TEST_F(Hud, HeaderMovesOutFromUnderANotch) {
    LaunchGame();
    constexpr float SafeTop = 2100;
    // Leaves the strip above 2100 to the notch; no header part may reach into it.
    Screen::SetSafeArea({0, 0, 1080, SafeTop});
    RunFrame();
    for (const char* part : {"Luggage progress edge", "Settings header", "Appearance — background and weather",
                             "How to play — question mark"})
        EXPECT_LE(Named(part).Get<UiRect>()->ScreenRect().YMax(), SafeTop) << part;
}

TEST_F(Hud, CounterKeepsItsWholeTextOnANarrowScreen) {
    LaunchGame();
    // With no bag left the count is at its highest, 48.
    GetHeap().RemainingCount = 0;
    Pilot().Context().hud.UpdateHud();
    // A short desktop window: the header buttons keep their least size and squeeze the counter.
    for (const Vec2i& size : {Vec2i(1080, 2400), Vec2i(315, 700), Vec2i(225, 500)}) {
        // All three sizes have the same shape, 1080 / 2400 = 315 / 700 = 225 / 500 = 0.45, so only
        // the number of pixels changes.
        Screen::Resize(size);
        RunFrame();
        const SceneObject& counter = Named("Luggage progress edge");
        std::vector<std::string> texts;
        for (const TextLabel* label : counter.GetAllInTree<TextLabel>()) {
            EXPECT_TRUE(label->Fits() && label->Lines().size() == 1)
                << label->Text() << " at " << size.x << "x" << size.y;
            texts.push_back(label->Text());
        }
        EXPECT_THAT(texts, testing::UnorderedElementsAre("48", "/ 48"));
    }
}

} // namespace

} // namespace ostravel
