/*
 * Plays the whole prototype through its input, from launch to the next pile, and checks what the
 * player sees together with the controller's counts. Tests launch with a seed, tap or carry bags
 * by pixel, and run frames until something happens or the scene is at rest. While the yellow belt
 * is broken a pile ends with a cart that fetches the yellow bags; after a repair it ends on an
 * empty platform. Either way the next seed is stored and a full pile follows.
 */
#include "PrototypeTest.h"
#include "engine/host/Screen.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Preferences.h"
#include "prototype2d/VelloranBootstrap.h"

#include <random>

namespace ostravel {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

constexpr auto Cart = "Service Baggage Cart Finale";

class PrototypeGame : public PrototypeTest {
protected:
    BagPiece& Free(bool yellow = false) {
        return *Handle(FindPiece(
            [&](const BagPiece& bag) { return bag.TapEligible() && (bag.ColorId() == BagColorId::Yellow) == yellow; }));
    }

    std::vector<std::string> Hud() { return Controller().Object().Get<Gui>()->ShownTexts(); }

    void ExpectBackInPlace(const BagPiece& bag) {
        // The lock has to be checked before waiting, because it lasts just as long as the bag is
        // on its way back.
        EXPECT_TRUE(Controller().IsTransitionLocked());
        RunUntilAtRest();
        EXPECT_FALSE(bag.IsSelected());
        EXPECT_TRUE(bag.IsInteractive());
        EXPECT_EQ(bag.Object().Position(), bag.HomePosition());
        EXPECT_EQ(Controller().LogicalBagCount(), 48);
    }

    void ExpectFreshPile(int seed) {
        RunUntilAtRest();
        EXPECT_EQ(Controller().CurrentSeed(), seed);
        EXPECT_EQ(Preferences::GetInt(PileCycle::SeedPreferenceKey), seed);
        EXPECT_EQ(Controller().DisplayedBagCount(), 48);
        // Counting the objects in the tree and the shadows finds leftovers of the previous pile,
        // which the controller's own count would not show.
        EXPECT_EQ(Controller().Object().GetAllInTree<BagPiece>().size(), 48U);
        EXPECT_EQ(Scenes::FindObject("Luggage Shadow Root")->Children().size(), 48U);
        EXPECT_TRUE(Controller().Lanes().IsYellowBroken());
        for (const auto& bag : Controller().Pile().Bags()) EXPECT_EQ(bag->Object().Position(), bag->HomePosition());
    }
};

TEST_F(PrototypeGame, ItStartsOnceAndOnlyOutsideTheGamesOwnScenes) {
    for (const std::string& scene : SceneNames()) {
        Restart([&] { Scenes::Register(scene, [] {}); }, GameHooks({}), scene);
        // Asks for the prototype once more after the start. In its own scene that must not add a
        // second controller, and in the others it must not create one.
        VelloranBootstrap::CreatePrototype();
        const auto count = std::ranges::count_if(Scenes::AllRoots(),
                                                 [](SceneObject* root) { return root->Get<VelloranController>(); });
        EXPECT_EQ(count, scene == "Prototype" ? 1 : 0) << scene;
    }
}

TEST_F(PrototypeGame, OnePileEndsWithTheCartAndTheNextOnAnEmptyPlatform) {
    LaunchPrototype(1);
    EXPECT_TRUE(Screen::IsPortraitRequested());
    while (SendOneBag()) continue;
    ASSERT_TRUE(RunUntil([] { return Scenes::FindObject(Cart); }, 2));
    // The 12 yellow bags are left, since their belt is broken and the other 36 have gone.
    EXPECT_EQ(Controller().DisplayedBagCount(), 12);
    ASSERT_TRUE(RunUntil([&] { return Controller().DisplayedBagCount() == 0; }, 5));
    ExpectFreshPile(2);
    EXPECT_FALSE(Scenes::FindObject(Cart));

    TapToolbox();
    RunUntilAtRest();
    while (SendOneBag()) continue;
    ASSERT_TRUE(RunUntil([&] { return Controller().IsTransitionLocked(); }, 2));
    EXPECT_EQ(Controller().DisplayedBagCount(), 0);
    EXPECT_FALSE(Scenes::FindObject(Cart));
    ExpectFreshPile(3);

    // Launched without a seed, the game continues with the stored one.
    LaunchPrototype();
    EXPECT_EQ(Controller().CurrentSeed(), 3);
}

// With the belt broken the free bags come one or two at a time; whichever the player drags, the heap never locks.
TEST_F(PrototypeGame, WithTheBeltBrokenAnyOrderOfFreeBagsBringsTheCart) {
    const auto freeBags = [&] {
        std::vector<BagPiece*> free;
        for (const auto& bag : Controller().Pile().Where([&](const BagPiece& each) {
                 return each.IsEligible() && Controller().Lanes().IsWorking(each.ColorId());
             }))
            if (FindGrip(*bag)) free.push_back(bag.Get());
        return free;
    };
    for (const unsigned order : {1U, 2U, 3U}) {
        // The seed is fixed so that a failing order can be repeated. The standard fixes the output
        // of mt19937 but not that of its distributions, hence the plain remainder below.
        std::mt19937 pick(order);
        LaunchPrototype(1);
        while (true) {
            // Waits for the cart or a free bag, whichever comes first. If neither does within 3
            // seconds, the heap is locked.
            ASSERT_TRUE(RunUntil([&] { return Scenes::FindObject(Cart) || !freeBags().empty(); }, 3))
                << "order " << order << ", " << Controller().LogicalBagCount() << " bags left";
            if (Scenes::FindObject(Cart)) break;
            const std::vector<BagPiece*> free = freeBags();
            BagPiece& bag = *free[pick() % free.size()];
            Carry(bag, DockPixel(bag.ColorId()));
            Release();
            ASSERT_TRUE(bag.IsRouting());
        }
        EXPECT_TRUE(Controller().Pile().HasOnlyMaintenanceBags());
        EXPECT_EQ(Controller().DisplayedBagCount(), 12);
    }
}

TEST_F(PrototypeGame, TheCartAlsoTakesABagOutOfThePlayersHand) {
    LaunchPrototype(1);
    while (SendOneBag()) continue;
    Carry(Free(true), At(0.5f, 0.7f));
    // The cart comes while the pointer still holds a yellow bag. The later release must not act on
    // a bag that has been taken, and the next pile must accept input as usual.
    ASSERT_TRUE(RunUntil([] { return Scenes::FindObject(Cart); }, 2));
    Release();
    ExpectFreshPile(2);
    EXPECT_TRUE(SendOneBag());
}

TEST_F(PrototypeGame, ARideIsCountedAtItsEndAndHoldsOffANewPile) {
    LaunchPrototype(1);
    // A handle rather than a reference, because the bag is destroyed at the end of its ride and is
    // asked about afterwards.
    const Handle bag(&Free());
    const Vec2 grip = FindGrip(*bag).value();
    // Within one frame, and with a wobble too small for a drag.
    Input::ReportMouse(Input::Phase::Down, grip);
    Input::ReportMouse(Input::Phase::Up, grip + Vec2(20, 0));
    RunSeconds(1.5);
    // The bag has reached the end of the lane and is already noted as removed, but the shown count
    // still includes it. Until the ride is over, the button is hidden and a direct request for a
    // new pile is refused.
    EXPECT_LT(Distance(bag->Object().Position(), Controller().Lanes().Of(bag->ColorId())->TravelEnd()), 0.05f);
    EXPECT_EQ(Controller().LastRemovedBagId(), bag->Id());
    EXPECT_THAT(Hud(), Contains("Baggage: 48"));
    EXPECT_THAT(Hud(), Not(Contains("New pile")));
    EXPECT_FALSE(Controller().TryRequestNewPile());

    RunSeconds(10);
    EXPECT_FALSE(bag);
    EXPECT_THAT(Hud(), ElementsAre("Baggage: 47", "New pile"));
}

TEST_F(PrototypeGame, ABagThatIsRefusedGoesBack) {
    LaunchPrototype(1);
    const BagPiece& bag = Free();
    // Picks a working lane that is not the bag's own, so the refusal is due to the colour and not
    // to the broken belt.
    const BagColorId other = bag.ColorId() == BagColorId::Green ? BagColorId::Red : BagColorId::Green;
    for (const Vec2& pixel : {DockPixel(other), At(0.5f, 0.9f)}) {
        Carry(bag, pixel);
        Release();
        ExpectBackInPlace(bag);
    }

    const BagPiece& yellow = Free(true);
    // The bag is free to tap, but its belt is broken, so it has to return.
    Tap(FindGrip(yellow).value());
    ExpectBackInPlace(yellow);

    const Handle dragOnly(FindPiece([](const BagPiece& each) { return each.DragEligible() && !each.TapEligible(); }));
    const Color color = dragOnly->BodyRenderer()->GetColor();
    Tap(FindGrip(*dragOnly).value());
    ExpectBackInPlace(*dragOnly);
    // The refused tap also tints the bag for a moment, and the tint may outlast the way back.
    RunSeconds(0.1);
    EXPECT_EQ(dragOnly->BodyRenderer()->GetColor(), color);
}

TEST_F(PrototypeGame, ACancelledTouchPutsItsBagBack) {
    LaunchPrototype(1);
    const BagPiece& bag = Free();
    Input::ReportTouch(7, Input::Phase::Down, FindGrip(bag).value());
    RunFrame();
    // The touch is cancelled over the right dock, where a normal release would send the bag off. A
    // cancel must not count as a release.
    Input::ReportTouch(7, Input::Phase::Cancel, DockPixel(bag.ColorId()));
    RunFrame();
    ExpectBackInPlace(bag);
}

TEST_F(PrototypeGame, TheRepairHintsAtAYellowBag) {
    LaunchPrototype(1);
    TapToolbox();
    RunUntilAtRest();
    RunSeconds(0.3);
    EXPECT_TRUE(Free(true).IsTapHintPlaying());
}

TEST_F(PrototypeGame, TheLastSeedIsFollowedByTheFirst) {
    LaunchPrototype(std::numeric_limits<int>::max());
    TapNewPile();
    // One more than the largest int would overflow, so the seeds start again at 1.
    ExpectFreshPile(1);
}

TEST_F(PrototypeGame, AMissingOrBrokenLayoutLeavesAnEmptyPlatformAndAWorkingButton) {
    LaunchPrototype({}, {"Layouts/"});
    const auto missing = "Ridazor pile validation failed: Authored Pile 01 layout is missing at "
                         "assets/Layouts/QXR_AuthoredPile_P01_v1.json.";
    TapNewPile();
    RunUntilAtRest();
    // The button leads to the same missing file, so the same error is reported a second time.
    EXPECT_THAT(Errors(), ElementsAre(missing, missing));
    EXPECT_THAT(Hud(), testing::IsSupersetOf({"Baggage: 0", "New pile"}));

    AddResource(std::string(PileLayoutGenerator::HeroCompositionResourcePath) + ".json", "{ torn");
    LaunchPrototype(PileLayoutGenerator::HeroCompositionSeed);
    // Just the start is compared, as the rest of the text depends on how the file is torn.
    EXPECT_THAT(Errors(), ElementsAre(testing::StartsWith("Ridazor pile validation failed: ")));
    TapNewPile();
    // The next seed needs no authored file, so the game recovers from the broken one.
    ExpectFreshPile(PileLayoutGenerator::HeroCompositionSeed + 1);
}

TEST(PrototypeHudLayout, FollowsTheSafeAreaUnlessThatIsEmpty) {
    // An empty area or one with a negative width counts as the whole screen, so all three give the
    // same layout.
    for (const Rect safeArea : {Rect{0, 0, 1080, 2400}, Rect{}, Rect{500, 500, -20, 100}}) {
        const auto layout = SliceHudLayout::Calculate(1080, 2400, safeArea, 78);
        EXPECT_THAT(layout.RestartButton.Min(), IsCloseTo(Vec2(836.64f, 14.04f)));
        EXPECT_THAT(layout.RestartButton.Size(), IsCloseTo(Vec2(226.2f, 56.16f)));
        EXPECT_THAT(Vec2(layout.Status.x, layout.Status.width), IsCloseTo(Vec2(17.16f, 805.44f)));
        EXPECT_THAT(Vec2(layout.Hint.y, layout.Hint.width), IsCloseTo(Vec2(2320.44f, 1045.68f)));
    }
    const auto notched = SliceHudLayout::Calculate(1080, 2400, {0, 60, 1080, 2240}, 78);
    // The safe area counts y from the bottom, the layout from the top. Its upper edge is at 60 +
    // 2240 = 2300, so the status moves down by 100 and the hint moves up by 60, from 2320.44 to
    // 2260.44.
    EXPECT_THAT(Vec2(notched.Status.y, notched.Hint.y), IsCloseTo(Vec2(114.04f, 2260.44f)));
}

} // namespace

} // namespace ostravel
