/*
 * Plays whole heaps in a running game and checks what must hold from the first falling bag to the
 * last delivery, and across resets, pauses, fatal errors and a change of scene. A test launches a
 * game, runs it for a time or until a condition holds, acts through a bot, and then reads the
 * pilot's counters, the spy or the log. Repeatability is judged by comparing snapshots of bag
 * positions and extraction plans between launches, so those tests must launch and play in exactly
 * the same order of steps.
 */
#include "PilotTest.h"
#include "engine/core/WorkerPool.h"
#include "engine/host/Application.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Resources.h"

namespace ostravel {
namespace {

using namespace testing;

class HeapCycleTest : public PilotTest {
protected:
    // Equality of two results also needs the bags in the same order, since positions are listed as
    // Bags() gives them and carry no id.
    std::vector<Vec3> Positions() {
        std::vector<Vec3> positions;
        for (const auto& bag : Pilot().Bags()) positions.push_back(bag->Position());
        return positions;
    }
    std::size_t ObjectCount() { return Count(Stage().Root()); }
    /// What the player may do with each bag, and where it is gripped and carried.
    std::vector<std::tuple<bool, ExtractionState, Vec2, std::vector<Vec3>>> Plans() {
        std::vector<std::tuple<bool, ExtractionState, Vec2, std::vector<Vec3>>> plans;
        for (const auto& bag : Pilot().Bags()) {
            const ExtractionPlan& plan = GetHeap().extractionPlans[bag];
            // The tuple holds copies of the plan's fields, so gestures played later cannot alter a
            // snapshot already taken.
            plans.emplace_back(bag->IsRemovable, plan.State, plan.PickPoint, plan.Points);
        }
        return plans;
    }

private:
    static std::size_t Count(const SceneObject& object) {
        // The object itself counts as one, so a leaf gives 1 and a parent with two leaves gives 3.
        std::size_t count = 1;
        for (const SceneObject* child : object.Children()) count += Count(*child);
        return count;
    }
};

TEST_F(HeapCycleTest, BotSortsAWholeHeapWithEveryGestureAndWinsOnce) {
    Start(3);
    RunUntilReady();
    EXPECT_EQ(GetHeap().feedback, "game.hint.double_tap");
    MendYellowLane();
    ASSERT_TRUE(bot.SortHeap());

    const Bot::Record& tried = bot.Tried();
    // Each kind of gesture must have happened at least once. Otherwise 48 deliveries could come
    // from double taps alone, with the other paths untried.
    EXPECT_THAT((std::array{tried.doubleTaps, tried.drags, tried.pulls, tried.flicks, tried.wrongDrops}), Each(Gt(0)));
    EXPECT_EQ(Pilot().Tally().AcceptedDeliveryCount, 48);
    // The spy counts apart from the pilot's own tally, so a delivery reported twice, or not at
    // all, shows here even when the tally is right.
    EXPECT_EQ(spy->sorted, 48);
    EXPECT_EQ(spy->serviceRuns, 0);
    // The extra seconds give a second victory time to appear before the count is compared with 1.
    RunSeconds(3);
    EXPECT_EQ(Pilot().Finish().VictoryCount(), 1);
    EXPECT_EQ(spy->completed, 1);

    Pilot().ResetPile();
    EXPECT_FALSE(Pilot().Finish().VictoryVisible());
    RunUntilReady();
    EXPECT_EQ(Pilot().RemainingCount(), 48);
    // Mending lasts for one heap only: after the reset the yellow lane is out of operation again.
    EXPECT_FALSE(GetHeap().IsYellowOperational());
    for (int gesture = 0; gesture < 5; ++gesture) bot.Play();
    EXPECT_LT(Pilot().RemainingCount(), 48);
}

TEST_F(HeapCycleTest, SameSeedAndSameFingerGiveTheSameGame) {
    const auto play = [this](std::int32_t seed) {
        LaunchGame(seed);
        RunUntilReady();
        // A new bot for each game keeps anything recorded in the previous one out of the
        // comparison.
        Bot player(*this);
        for (int gesture = 0; gesture < 15; ++gesture) player.Play();
        // At least five of the 48 bags must be gone, so two games in which nothing happened cannot
        // pass as equal.
        EXPECT_LT(Pilot().RemainingCount(), 44);
        return Positions();
    };
    const auto first = play(7);
    EXPECT_EQ(play(7), first);
    // Without a different result for another seed, the line above would also pass if the seed were
    // ignored.
    EXPECT_NE(play(3), first);
}

TEST_F(HeapCycleTest, HelperThreadsChangeNothingInTheGame) {
    WorkerPool& pool = WorkerPool::Shared();
    // The pool is shared beyond this test, so its helper count is kept here and put back at the
    // end.
    const int helpers = pool.Helpers();
    const auto play = [&](int withHelpers) {
        // The count is set before the launch so that the fill and the first plans are also made
        // with it, not only the gestures.
        pool.SetHelpers(withHelpers);
        LaunchGame(11);
        RunUntilReady();
        // Plans are taken before the first gesture, while the heap is still as the fill left it.
        const auto plans = Plans();
        Bot player(*this);
        for (int gesture = 0; gesture < 10; ++gesture) player.Play();
        return std::pair(plans, Positions());
    };
    const auto alone = play(0);
    EXPECT_EQ(play(3), alone);
    EXPECT_EQ(play(7), alone);
    // EXPECT does not return from the test on failure, so this line is reached even when the games
    // differ.
    pool.SetHelpers(helpers);
}

TEST_F(HeapCycleTest, EveryFillComesToRestInsideTheBowl) {
    for (std::int32_t seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE(seed);
        Start(seed);
        RunUntilQuiet();
        EXPECT_EQ(Pilot().Fill().FillReleasedCount(), 48);
        const auto asleep = [](const Handle<PilotBag>& bag) { return bag->Body->IsSleeping(); };
        // Quiet alone is not enough: the checks below wait until the physics has put every body to
        // sleep.
        ASSERT_TRUE(RunUntil([&] { return IsQuiet() && std::ranges::all_of(Pilot().Bags(), asleep); }, 40));
        for (const PilotBag& bag : GetHeap().Remaining()) {
            EXPECT_TRUE(LiesInHeap(bag)) << bag.Id;
            EXPECT_GT(ThrowFlights::ThrowBottom(bag), Stage().PileCenter().y - 0.03f) << bag.Id << " has sunk";
            // A resting bag has something close beneath it, so its pose moved down by 0.15 must
            // collide. If that pose is clear, nothing holds the bag up.
            EXPECT_FALSE(bag.HybridPoseClear(bag.Position() + Down * 0.15f, bag.Rotation())) << bag.Id << " hangs";
        }
    }
}

TEST_F(HeapCycleTest, EachHeapHasASeedOfItsOwnThatWraps) {
    Start(std::numeric_limits<std::int32_t>::max());
    Pilot().ResetPile();
    RunFrames(2);
    EXPECT_EQ(Pilot().Fill().FillCycle(), 2);
    // The second heap's seed lies 7919 above the base. From the largest int32 the first step wraps
    // to the smallest, and the other 7918 are added to that.
    EXPECT_EQ(Pilot().Fill().LastFillSeed(), std::numeric_limits<std::int32_t>::min() + 7918);

    Start(0);
    // An odd seed cannot be 0, so a base of 0 is not used as it stands.
    EXPECT_EQ(Pilot().Fill().LastFillSeed() & 1, 1);
}

TEST_F(HeapCycleTest, OrderedFillDropsTheYellowBagsFirst) {
    LaunchBare({.gameFeel = true, .chaoticFill = false});
    ASSERT_TRUE(RunUntil([&] { return Pilot().Fill().FillReleasedCount() == 12; }, 2));
    // Comparing both flags for every bag works in both directions: all the yellow bags are out,
    // and no other colour is.
    for (const auto& bag : Pilot().Bags()) EXPECT_EQ(bag->IsActive(), bag->Color == BagColorId::Yellow);
    RunUntilReady();
    EXPECT_EQ(Logs().Count("Fill ready: cycle=1, seed=0, chaos=false, released=48"), 1);
}

TEST_F(HeapCycleTest, NewHeapAtAnyMomentLeavesNothingBehind) {
    const auto freeBag = [this]() -> PilotBag& {
        Arrange({{Blue, Rightward}, {Green, Middle}});
        return Bag(Blue);
    };
    const std::pair<const char*, std::function<void()>> moments[] = {
        {"mid-fill", [&] { RunSeconds(2); }},
        {"twice in a frame", [&] { Pilot().ResetPile(); }},
        {"mid-catch in the fill",
         [&] {
             PilotBag* falling = nullptr;
             const auto inReach = [&] {
                 // The loop does not stop at the first match, so the last bag within reach is the
                 // one grabbed.
                 for (PilotBag& bag : GetHeap().Remaining())
                     if (bag.IsActive() && HeightOf(bag) < 7 && bot.GripPoint(bag)) falling = &bag;
                 return falling != nullptr;
             };
             // A failed ASSERT leaves only this lambda. The reset and the checks after it still
             // run.
             ASSERT_TRUE(RunUntil(inReach, 5));
             EXPECT_TRUE(bot.Grab(*falling));
             EXPECT_TRUE(Pilot().IsFilling());
         }},
        {"mid-hold", [&] { bot.Lift(freeBag()); }},
        {"mid-carry",
         [&] {
             bot.DoubleTap(freeBag());
             EXPECT_TRUE(Pilot().IsBusy());
         }},
        {"mid-throw",
         [&] {
             bot.FlickAt(freeBag(), BagColorId::Yellow);
             EXPECT_EQ(Pilot().Air().ActiveThrowCount(), 1);
         }},
        {"mid-sling",
         [&] {
             // The blue bag is dropped on the yellow lane, which refuses it, and 0.4 seconds later
             // it is still on its way back.
             bot.DropOn(freeBag(), BagColorId::Yellow);
             RunSeconds(0.4);
             EXPECT_EQ(Pilot().Air().ReturningCount(), 1);
         }},
        {"queued on a belt",
         [&] {
             // Both outer bags are blue and so share one belt. The second is sent 0.3 seconds
             // after the first, while that one is still riding.
             Arrange({{Blue, Leftward}, {OtherBlue, Rightward}, {Green, Middle}});
             bot.DoubleTap(Bag(Blue));
             RunSeconds(0.3);
             bot.DoubleTap(Bag(OtherBlue));
             RunSeconds(0.6);
             EXPECT_EQ(Pilot().Belts().TravellingCount(), 2);
         }},
        {"mid-swallow",
         [&] {
             PilotBag& bag = freeBag();
             bot.DropOn(bag, bag.Color, 1);
             RunSeconds(0.6);
             EXPECT_EQ(Pilot().Belts().TravellingCount(), 1);
         }},
    };
    // Nothing of the old heap may show in the new one, so each must have what an undisturbed heap has.
    const auto heapAfterTheFirstBags = [this] {
        // Waiting for a count of 1 first proves that the new fill began afresh. A count of 48 left
        // from the old heap would satisfy the next wait at once.
        EXPECT_TRUE(RunUntil([&] { return Pilot().Fill().FillReleasedCount() == 1; }, 1));
        EXPECT_TRUE(RunUntil([&] { return Pilot().Fill().FillReleasedCount() == 48; }, 4));
        // Both counts are read as the 48th bag is released, the same stage in every run, so any
        // difference from the undisturbed heap is something left over.
        return std::pair(ObjectCount(), Physics::BodyCount());
    };
    Start();
    const auto undisturbed = heapAfterTheFirstBags();

    for (const auto& [name, reach] : moments) {
        SCOPED_TRACE(name);
        Start();
        const Handle<PilotBag> old = Bag(0);
        reach();
        Pilot().ResetPile();
        EXPECT_FALSE(Pilot().HeldBag());
        EXPECT_FALSE(Pilot().Air().AnyFlying() || Pilot().Air().AnyLanding() || Pilot().Belts().FeelHasTravellers());
        EXPECT_TRUE(Pilot().Air().HybridReturnTargets().empty());
        // The finger is lifted only now, so a touch that began on an old bag ends over the new
        // heap.
        Release();
        EXPECT_FALSE(old);
        EXPECT_EQ(heapAfterTheFirstBags(), undisturbed);
        EXPECT_EQ(Pilot().RemainingCount(), 48);
        // A receiver still claimed for a bag of the old heap would refuse here.
        for (const BagColorId color : AllBagColors) EXPECT_TRUE(Pilot().Belts().ClaimReceiver(color));
    }
}

TEST_F(HeapCycleTest, PauseHoldsTheFillAndDelaysTheVictory) {
    Start();
    RunSeconds(1);
    {
        // The pause lasts as long as this object, so the closing brace resumes the game.
        const AdGamePause pause;
        const auto before = Positions();
        RunSeconds(2);
        EXPECT_EQ(Positions(), before);
    }
    Arrange({{Blue, Middle}});
    bot.DoubleTap(Bag(Blue));
    ASSERT_TRUE(RunUntil([&] { return !Bag(Blue).IsActive(); }, 5));
    // Part of the victory delay passes before the pause. If paused time counted, about 2.25
    // seconds would be over at the first check; instead victory comes within the 0.15 seconds run
    // after it.
    RunSeconds(0.25);
    {
        const AdGamePause pause;
        RunSeconds(2);
    }
    RunFrame();
    EXPECT_FALSE(Pilot().Finish().VictoryVisible());
    RunSeconds(0.15);
    EXPECT_TRUE(Pilot().Finish().VictoryVisible());
}

TEST_F(HeapCycleTest, CartIsCalledOnceWhenOnlyYellowBagsAreLeftAndAllIsStill) {
    StartWith({{Blue, Leftward}, {Yellow, Rightward}});
    bot.DoubleTap(Bag(Blue));
    // The remaining count drops as soon as the bag is on its way, before it has arrived, so this
    // alone must not call the cart.
    ASSERT_TRUE(RunUntil([&] { return Pilot().RemainingCount() == 1; }, 2));
    RunSeconds(1);
    EXPECT_EQ(spy->serviceRuns, 0) << "a bag is still riding";
    RunSeconds(3);
    EXPECT_EQ(spy->serviceRuns, 1);
}

TEST_F(HeapCycleTest, CartStillComesWhenNoSettleHasLeftTheHeapReady) {
    StartWith({{Blue, Leftward}, {Yellow, Rightward}});
    GetHeap().IsReady = false; // as after a fill that ended with a bag over the rim
    bot.DoubleTap(Bag(Blue));
    ASSERT_TRUE(RunUntil([this] { return Bag(Blue).Removed; }, 1));
    GetHeap().IsBusy = true; // so that the last settle counts for nothing
    RunSeconds(3);
    // If the heap were ready, the cart could come in the usual way and the last check would prove
    // nothing.
    ASSERT_FALSE(Pilot().IsReady());
    GetHeap().IsBusy = false;
    RunSeconds(1);
    EXPECT_EQ(spy->serviceRuns, 1);
}

TEST_F(HeapCycleTest, MissingResourceIsReportedAndEndsTheProgram) {
    const std::pair<const char*, const char*> cases[] = {
        {"Prototype3D/Rendering/DepthPipeline", "Run Ostravel/3D Physics Pilot/Prepare before opening the pilot."},
        {"Prototype3D/Models/SuitcaseWide", "Missing full model SuitcaseWide"},
        {"Prototype3D/Layouts/", "Missing P9 FeelPile01 starting recipe"},
    };
    for (const auto& [path, message] : cases) {
        // The resource is hidden in the launch callback, early enough for the pilot to find it
        // missing.
        LaunchBare({.gameFeel = true}, [hidden = path](LuggagePhysicsPilot&) { Resources::Hide(hidden); });
        // A tap after the failure must add no second error: the list below has to hold exactly one
        // message.
        Tap(At(0.5f, 0.3f));
        EXPECT_THAT(Logs().Take(LogLevel::Error), ElementsAre(message));
        EXPECT_THAT(Application::ExitStatus(), Optional(1));
    }
}

TEST_F(HeapCycleTest, BagThatCanFindNoRoomToFallFromEndsTheProgram) {
    LaunchBare({.gameFeel = true}, [](LuggagePhysicsPilot&) {
        // A slab through the whole of the air over the platform, deeper than a bag may be lifted out of it.
        SceneObject::Create("Slab").Add<BoxCollider>(Vec3(200, 30, 200), Vec3(0, 31, -4.3f));
    });
    RunFrames(3);
    EXPECT_THAT(Logs().Take(LogLevel::Error),
                ElementsAre(StartsWith("Authored bag cannot be placed without penetration: ")));
    EXPECT_THAT(Application::ExitStatus(), Optional(1));
    // Not even one bag may be released once a place for it could not be found.
    EXPECT_EQ(Pilot().Fill().FillReleasedCount(), 0);
}

TEST_F(HeapCycleTest, LeavingTheSceneMidPlayRestoresTheRenderSettings) {
    StartWith({{Blue, Leftward}, {Green, Rightward}});
    // The scene is left with one bag sent to its belt and another just refused by the red lane, so
    // work is still pending when it unloads.
    bot.DoubleTap(Bag(Blue));
    RunSeconds(0.6);
    bot.DropOn(Bag(Green), BagColorId::Red);
    // The pipeline must be active first, or finding it gone later would prove nothing.
    EXPECT_TRUE(RenderSettings::Current().ActivePipeline());
    Scenes::Load("Test");
    RunFrames(3);
    const RenderSettings& settings = RenderSettings::Current();
    // Freshly constructed settings supply the expected values, so no defaults are repeated here.
    const RenderSettings untouched;
    EXPECT_FALSE(settings.ActivePipeline());
    EXPECT_FALSE(settings.reflection);
    EXPECT_EQ(settings.reflectionMode, untouched.reflectionMode);
    EXPECT_EQ(settings.reflectionIntensity, untouched.reflectionIntensity);
    EXPECT_EQ(settings.ambientMode, untouched.ambientMode);
    EXPECT_EQ(settings.ambientSky, untouched.ambientSky);
    EXPECT_EQ(settings.ambientGround, untouched.ambientGround);
    EXPECT_EQ(Physics::BodyCount(), 0);
}

} // namespace

} // namespace ostravel
