/*
 * Drives single bag pieces, with no game controller around them, through their looks, drawing
 * order, animations and picking. A test gets its bag from one factory, starts an animation by
 * handing it to the bag's Run, lets frames pass, and then compares the bag with its resting state.
 * Positions that must be restored without drift are compared exactly, while poses in mid-motion
 * get a tolerance.
 */
#include "PrototypeTest.h"
#include "engine/core/Time.h"
#include "prototype2d/bag/BagJourneys.h"

namespace ostravel {
namespace {

constexpr Vec3 Place{1, -4, 0};
constexpr BagAccess Open{.tap = true, .drag = true};

class SpriteBag : public PrototypeTest {
protected:
    static BagPiece& Make(BagSpawnData spawn = Case(0, Place)) {
        auto& bag = SceneObject::Create("Bag").Add<BagPiece>();
        bag.Configure(spawn, nullptr);
        return bag;
    }
};

TEST_F(SpriteBag, WithoutArtItIsBuiltOfShapesThatKeepTheirAlphaThroughAnArrival) {
    // The first bag has to be made before the art is hidden, because the art is what reduces it to
    // one child.
    EXPECT_EQ(Make().Object().Children().size(), 1U);

    Resources::Hide("ProductionArt/");
    BagSpawnData spawn = Case(0, Place, BagColorId::Yellow);
    spawn.DecorationVariant = 2;
    BagPiece& bag = Make(spawn);
    std::vector<std::string> names;
    for (const SceneObject* part : bag.Object().Children()) names.push_back(part->Name());
    EXPECT_THAT(names, testing::ElementsAre("Body", "Soft Highlight", "Shell Rib Left", "Shell Rib Right", "Handle",
                                            "Wheel Left", "Wheel Right", "Baggage Tag", "Tag Marker 1", "Tag Marker 2",
                                            "Tag Marker 3"));

    // The bag waits above its place and fully transparent. The two times of the arrival add up to
    // 0.1 + 0.38 = 0.48, so 0.55 seconds see it finished.
    PrepareForArrival(bag, 3);
    EXPECT_THAT(bag.Object().Position(), IsCloseTo(Place + Up * 0.505f));
    EXPECT_EQ(bag.BodyRenderer()->GetColor().a, 0);
    bag.Run(AnimateArrival(bag, 0.1f, 0.38f));
    RunSeconds(0.55);
    EXPECT_EQ(bag.Object().Position(), Place);
    EXPECT_EQ(bag.BodyRenderer()->GetColor().a, 1);
    // The highlight is faint even at rest, so the fade must scale each part's own alpha. Fading
    // all parts to 1 would leave a solid highlight.
    EXPECT_FLOAT_EQ(bag.Object().Find("Soft Highlight")->Get<SpriteRenderer>()->GetColor().a, 0.055f);
    // Landing does not make a bag interactive by itself.
    EXPECT_FALSE(bag.IsInteractive());
}

TEST_F(SpriteBag, ItRisesInTheDrawingWhenForcedOrHeldAndItsShadowGoesWithIt) {
    BagPiece& bag = Make();
    const auto orders = [&] {
        return std::pair(bag.BodyRenderer()->SortingOrder(), bag.ShadowProxy()->SortingOrder());
    };
    EXPECT_EQ(orders(), std::pair(210, 206));
    // Forcing lifts body and shadow together by 800, which keeps the shadow 4 below the body.
    // Holding the bag then lifts the body alone, so the shadow stays at 1006.
    bag.SetEligibility({true, true, true});
    EXPECT_EQ(orders(), std::pair(1010, 1006));
    bag.SetSelected(true);
    EXPECT_EQ(orders(), std::pair(2210, 1006));
    bag.SetEligibility(Open);
    bag.SetSelected(false);
    EXPECT_EQ(orders(), std::pair(210, 206));

    // The shadow is an object of its own, so the bag has to take it along when it is destroyed.
    // The handle turns false once the shadow is gone.
    const Handle shadow(bag.ShadowProxy());
    bag.Object().Destroy();
    RunFrame();
    EXPECT_FALSE(shadow);
}

TEST_F(SpriteBag, ADragSwaysItAndTheReturnStraightensIt) {
    BagPiece& bag = Make();
    bag.SetSelected(true);
    bag.SetDraggedPosition(Place + Right * 0.5f, Place);
    EXPECT_NEAR(FlatPose::Of(bag.Object()).Angle(), -3.2, 0.01);

    bag.Run(AnimateReturn(bag, 0.32f));
    RunSeconds(0.4);
    EXPECT_EQ(bag.Object().Position(), Place);
    EXPECT_NEAR(FlatPose::Of(bag.Object()).Angle(), 0, 0.001);
    EXPECT_EQ(bag.VisualScaleRatio(), 1);
    EXPECT_THAT(bag.ShadowProxy()->Object().Position(), IsCloseTo(Place + Vec3(0.2f, -0.26f, 0)));
}

TEST_F(SpriteBag, ASecondFlashLeavesItWhereAndAsItWas) {
    BagPiece& bag = Make();
    const Color color = bag.BodyRenderer()->GetColor();
    bag.FlashBlocked();
    RunFrame();
    // These two checks prove that the second flash starts while the bag is shifted and tinted. A
    // flash that took its starting state for the resting state would leave the bag there for good.
    ASSERT_NE(bag.Object().Position(), Place);
    ASSERT_NE(bag.BodyRenderer()->GetColor(), color);
    bag.FlashBlocked();
    RunSeconds(0.5);
    EXPECT_EQ(bag.Object().Position(), Place);
    EXPECT_EQ(bag.BodyRenderer()->GetColor(), color);
}

TEST_F(SpriteBag, FreedAndPickedUpDuringAFlashItKeepsItsPlaceAndItsNewLook) {
    BagPiece& bag = Make();
    bag.FlashBlocked();
    RunFrame();
    // Eligibility and selection both change before the flash is over. The home must not pick up
    // the shaken position, and the end of the flash must not undo the lift of 0.34 or the white of
    // a held bag.
    bag.SetEligibility(Open);
    RunFrame();
    bag.SetSelected(true);
    RunSeconds(0.5);
    EXPECT_EQ(bag.HomePosition(), Place);
    EXPECT_THAT(bag.Object().Position(), IsCloseTo(Place + Up * 0.34f));
    EXPECT_EQ(bag.BodyRenderer()->GetColor(), Color::White);
}

TEST_F(SpriteBag, OnlyTheHintPlaysWhileTimeStandsStill) {
    BagPiece &hinting = Make(), &settling = Make();
    EXPECT_FALSE(hinting.PlayTapHint());
    hinting.SetEligibility(Open);
    Time::SetScale(0);
    RunFrame();
    ASSERT_TRUE(hinting.PlayTapHint());
    // This settle aims a full unit down, so any progress under the zero time scale would show in
    // the last check.
    settling.Run(settling.AnimateSettle(Place + Down, 0, 0.24f));
    RunSeconds(0.17);
    EXPECT_NEAR(hinting.Object().Position().y, Place.y + 0.045, 0.002);
    RunSeconds(0.3);
    EXPECT_FALSE(hinting.IsTapHintPlaying());
    EXPECT_EQ(hinting.Object().Position(), Place);
    EXPECT_EQ(settling.Object().Position(), Place);
}

TEST_F(SpriteBag, TheLatestSettleDecidesItsHomeAndWhenItCanBeTakenAgain) {
    BagPiece& bag = Make();
    bag.Run(bag.AnimateSettle(Place + Left, 5, 0.24f));
    RunSeconds(0.1);
    // The second settle replaces the first at 0.1 s. At 0.3 s the first would already have ended
    // (0.24 s), yet the bag must still be busy and keep its old home. The second ends at 0.1 + 0.3
    // = 0.4 s, before the checks at 0.45 s.
    bag.Run(bag.AnimateSettle(Place + Down * 0.1f, -2, 0.3f));
    RunSeconds(0.2);
    EXPECT_FALSE(bag.IsInteractive());
    EXPECT_NEAR(bag.WorldBounds().Size().x, 1.5, 0.1);
    EXPECT_EQ(bag.HomePosition(), Place);

    RunSeconds(0.15);
    EXPECT_EQ(BagPointer::PickBagAt(Place), &bag);
    EXPECT_EQ(bag.HomePosition(), Place + Down * 0.1f);
    EXPECT_NEAR(bag.Home().Angle(), -2, 0.001);
}

TEST_F(SpriteBag, AFingerPrefersForcedThenEligibleThenTopmostAndStopsAtTheFrontWall) {
    // All three lie on the same spot, so the pick depends on priority alone. Each step promotes a
    // lower bag over the ones drawn above it.
    BagPiece &bottom = Make(Case(0, Place)), &middle = Make(Case(1, Place)), &top = Make(Case(2, Place));
    EXPECT_EQ(BagPointer::PickBagAt(Place), &top);
    middle.SetEligibility({.drag = true});
    EXPECT_EQ(BagPointer::PickBagAt(Place), &middle);
    bottom.SetEligibility({true, true, true});
    EXPECT_EQ(BagPointer::PickBagAt(Place), &bottom);

    BagPiece& front = Make(Case(3, {0, -7.7f}));
    EXPECT_EQ(BagPointer::PickBagAt({0, -7.5f, 0}), &front);
    // This point is just 0.5 below the bag's centre and so still on the bag, but the front wall
    // hides it from the finger.
    EXPECT_EQ(BagPointer::PickBagAt({0, -8.2f, 0}), nullptr);
}

TEST_F(SpriteBag, ARevealReplacesItsRestPicture) {
    BagPiece& bag = Make();
    const SpriteRef next = LuggageSpriteLibrary::GetSprite(BagColorId::Red, LuggagePresentationOwner::LF01);
    EXPECT_THROW(bag.ConfigureAuthoredRestPresentation(nullptr, {}, Place, 1), std::invalid_argument);
    bag.ConfigureAuthoredRestPresentation(bag.BodyRenderer()->GetSprite(), {Place, 1890}, Place, 0.5f);
    const Handle old(bag.AuthoredRestRenderer());

    bag.Run(bag.AnimateAuthoredRestReveal(next, Place, Left, 0.2f));
    RunSeconds(0.3);
    EXPECT_FALSE(old);
    EXPECT_EQ(bag.AuthoredRestRenderer()->GetSprite(), next);
    EXPECT_EQ(bag.AuthoredRestRenderer()->GetColor(), Color::White);
    // The bag moves one unit left and the picture is a unit square around its centre, so its left
    // edge lies at -1 - 0.5 = -1.5.
    EXPECT_THAT(bag.AuthoredRestRenderer()->WorldBounds().Min(), IsCloseTo(Place + Vec3(-1.5f, -0.5f, 0)));
}

} // namespace

} // namespace ostravel
