/*
 * Checks the cart that collects the last yellow bags while their lane is broken, and the cart's
 * own movement. A run starts by itself once only yellow bags remain: bags fly to the cart, join
 * its cargo and are counted as they land, and victory follows the last one. The tests bring this
 * about by counting off the other bags, then watch every step or break in with a pause, a reset or
 * a stuck bag. The last fixture tries the cart alone, without a game.
 */
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/storage/Resources.h"
#include "foundation/art/ProductionArtSpriteLibrary.h"
#include "presentation/PresentationTest.h"
#include "presentation/service/ServiceCartPresentation.h"
#include "support/EngineTest.h"

namespace ostravel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class ServiceRun : public PresentationTest {
protected:
    /// Takes away all but the yellow bags, which fall into place.
    void StartWithOnlyYellow() {
        LaunchGame();
        RunUntilQuiet();
        for (PilotBag& bag : GetHeap().Remaining()) {
            if (bag.Color == BagColorId::Yellow) continue;
            // Counted as delivered before it is hidden, so that the remaining count falls to the
            // yellow bags and the total still comes to 48.
            GetHeap().CountDelivery(bag, 0);
            bag.Object().SetActive(false);
        }
    }
    CartLoader& Loader() { return Presentation().Loader(); }
    void RunUntilABagFlies() {
        ASSERT_TRUE(RunUntil([this] { return Loader().ServiceFlyingCount() > 0; }, 20));
    }
};

TEST_F(ServiceRun, AtMostThreeBagsFlyAndEachCountsWhenItLands) {
    StartWithOnlyYellow();
    const int yellow = Pilot().RemainingCount();
    RunUntilABagFlies();
    // A bag in the air still counts as remaining.
    EXPECT_EQ(Pilot().RemainingCount(), yellow);
    EXPECT_EQ(Hint(), "game.hint.last_cart");
    EXPECT_FALSE(Presentation().Sign().RepairSignVisible());

    int most = 0;
    // Runs at each step of the wait, so the cargo and the count must agree all the way through,
    // not just at the end.
    const auto done = [&] {
        most = std::max(most, Loader().ServiceFlyingCount());
        EXPECT_EQ(std::ssize(Loader().Cargo()), yellow - Pilot().RemainingCount());
        EXPECT_FALSE(Pilot().Finish().VictoryVisible());
        return !GetHeap().IsCollectingService;
    };
    ASSERT_TRUE(RunUntil(done, 60));
    EXPECT_EQ(most, 3);
    EXPECT_EQ(Count(), "48");
    for (const auto& bag : Loader().Cargo()) EXPECT_FALSE(bag->IsActive());
    EXPECT_TRUE(RunUntilVictory());
}

TEST_F(ServiceRun, SignStaysAwayFromTheEmptiedBowlUntilTheVictory) {
    StartWithOnlyYellow();
    ASSERT_TRUE(RunUntil([this] { return GetHeap().IsCollectingService; }, 20));
    bool signOverEmptyBowl = false;
    const auto victory = [&] {
        // Gathered over the whole wait, since the sign might show for only a moment between the
        // last landing and the victory.
        signOverEmptyBowl |= Pilot().RemainingCount() == 0 && Presentation().Sign().RepairSignVisible();
        return Pilot().Finish().VictoryVisible();
    };
    ASSERT_TRUE(RunUntil(victory, 60));
    EXPECT_FALSE(signOverEmptyBowl);
}

TEST_F(ServiceRun, BagOnTopGoesFirst) {
    StartWith({{Yellow, Middle}, {OtherYellow, Middle + Up * 0.9f}});
    ASSERT_TRUE(RunUntilVictory());
    // Cargo is in the order of loading, so the upper bag has to come first.
    EXPECT_THAT(Loader().Cargo(), ElementsAre(Handle(Bag(OtherYellow)), Handle(Bag(Yellow))));
}

TEST_F(ServiceRun, PauseFreezesTheArcAndANewPileEndsTheRun) {
    StartWithOnlyYellow();
    // Stops in the middle of the run, with two bags loaded and others still to come.
    ASSERT_TRUE(RunUntil([this] { return Loader().Cargo().size() == 2; }, 20));
    Presentation().Appearance().OpenAppearance();
    const auto poses = BagPositions();
    RunSeconds(1);
    EXPECT_EQ(BagPositions(), poses);

    Pilot().ResetPile();
    RunUntilQuiet();
    // The reset must take the cart away and bring back the bags it had already collected.
    EXPECT_FALSE(Stage().Root().Find("Service baggage cart"));
    EXPECT_EQ(Loader().ServiceFlyingCount(), 0);
    EXPECT_EQ(Pilot().RemainingCount(), 48);
    EXPECT_TRUE(Presentation().Sign().RepairSignVisible());
}

TEST_F(ServiceRun, MissingPictureIsAWarningAndTheBagsAreStillCollected) {
    LaunchGame();
    Resources::Hide("ProductionArt/V3/Service");
    // Clears the warnings so far, so that the check below sees only those of this run. One is
    // expected, not one per picture request.
    Logs().Take(LogLevel::Warning);
    Arrange({{Yellow, Middle}});
    ASSERT_TRUE(RunUntilVictory());
    EXPECT_THAT(Logs().Take(LogLevel::Warning), ElementsAre(HasSubstr("picture is missing")));
    EXPECT_EQ(Pilot().Tally().ServiceCollectedCount, 1);
}

class StuckBag : public ServiceRun {
protected:
    /// The last bag lies under a lid that hides it, and that gives way only when it is taken off.
    void SetUp() override {
        StartSmall();
        lid = SceneObject::Create("Lid");
        lid->SetPosition(Bag(Yellow).Position() + Up * 0.9f);
        lid->Add<BoxCollider>(Vec3(12, 0.1f, 12), Vec3());
        // With blue counted off, yellow is the last bag and the cart comes for it.
        GetHeap().CountDelivery(Bag(Blue), 0);
        Bag(Blue).Object().SetActive(false);

        const float rest = Bag(Yellow).Position().y;
        // Set to a mode that the run does not use itself, so that a test can tell whether it was
        // changed and put back.
        Bag(Yellow).Body->Settings().collisionDetection = CollisionDetection::Discrete;
        // A rise of 0.1 shows that the run is already pushing the bag up against the lid.
        ASSERT_TRUE(RunUntil([&] { return Bag(Yellow).Position().y > rest + 0.1f; }, 10));
    }

    Handle<SceneObject> lid;
};

TEST_F(StuckBag, IsPushedAgainAndAgainUntilItComesFree) {
    // The lid still holds, so the run must neither give up nor count the bag.
    RunSeconds(6);
    EXPECT_TRUE(GetHeap().IsCollectingService);
    EXPECT_EQ(Pilot().RemainingCount(), 1);
    lid->Destroy();
    EXPECT_TRUE(RunUntilVictory());
}

TEST_F(StuckBag, GetsItsCollisionModeBackWhenTheRunIsStopped) {
    const RigidBody& body = *Bag(Yellow).Body;
    // The run switches the mode while it pushes; stopping it must restore the one from SetUp.
    EXPECT_EQ(body.Settings().collisionDetection, CollisionDetection::ContinuousDynamic);
    Pilot().ResetPile();
    EXPECT_EQ(body.Settings().collisionDetection, CollisionDetection::Discrete);
}

TEST_F(StuckBag, MayBeGoneWhenTheRunIsStopped) {
    // The open window holds the run still while the bag is removed from under it.
    Presentation().Appearance().OpenAppearance();
    // A copy of the handle, as the erase below drops the one in the heap's list.
    const auto bag = Pilot().Bags()[Yellow];
    std::erase(GetHeap().bags, bag);
    bag->Object().Destroy();
    lid->Destroy();
    RunFrame();
    Pilot().ResetPile();
    RunUntilQuiet();
    EXPECT_EQ(Pilot().RemainingCount(), 48);
}

class ServiceCart : public EngineTest {
protected:
    void SetUp() override {
        cart = SceneObject::Create("Cart").Add<ServiceCartPresentation>();
        cart->Initialize(ProductionArtSpriteLibrary::LoadServiceBaggageCart());
    }
    float Rise() { return cart->Body().LocalPosition().y; }

    Handle<ServiceCartPresentation> cart;
};

TEST_F(ServiceCart, SlotsFillRowsOfFour) {
    EXPECT_LT(Distance(cart->CargoSlot(0), Vec3(-0.96f, 0.14f, -0.025f)), 1e-5f);
    // Slot 5 is the second place of the second row, since 5 = 4 + 1. From slot 0 it lies 0.59
    // further in x and 0.15 higher.
    EXPECT_LT(Distance(cart->CargoSlot(5), Vec3(-0.37f, 0.29f, -0.037f)), 1e-5f);
}

TEST_F(ServiceCart, BodySpringsAndSettlesEvenThroughLongFrames) {
    cart->Brake(0.22f);
    RunFrames(4);
    EXPECT_GT(Rise(), 0.004f);
    RunSeconds(1);
    EXPECT_NEAR(Rise(), 0, 1e-4f);

    cart->Land();
    // One frame of 0.3 seconds: a spring worked out in a single step that long could overshoot
    // wildly, so the dip must stay within 0.03.
    RunFrameOf(0.3);
    EXPECT_THAT(Rise(), testing::AllOf(testing::Lt(0), testing::Gt(-0.03f)));
}

TEST_F(ServiceCart, WheelsTurnWithTheWayDriven) {
    cart->Object().SetPosition(Right * 0.1f);
    RunFrames(2);
    // A move of 0.1 to the right turns the wheel by -28 degrees, or 0.489 radians, which fits a
    // rolling radius of about 0.1 / 0.489 = 0.2.
    EXPECT_LT(Angle(cart->Object().Find("Rotating wheel hub")->LocalRotation(), Euler(0, 0, -28)), 0.1f);
}

} // namespace

} // namespace ostravel
