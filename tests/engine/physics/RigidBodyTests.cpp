/*
 * Runs rigid bodies through falls, pushes, sleep, contacts and heaps, and compares the outcome
 * with hand-worked mechanics or with what a listener heard. Some tests step the physics directly,
 * while others run whole frames, which matters where objects are destroyed or the frame loop
 * itself is under test. The recorder keeps a copy of each contact and can then run a reaction in
 * the middle of the callback. Expected speeds and distances follow from a gravity of 9.81 and the
 * settings given to each crate.
 */
#include "engine/core/Time.h"
#include "engine/physics/ContactListener.h"
#include "engine/physics/PhysicsScenery.h"
#include "support/EngineTest.h"

namespace ostravel {
namespace {

class ContactRecorder final : public Component, public ContactListener {
public:
    void OnContact(const Collision& collision) override {
        heard.push_back(collision);
        // The contact is stored before the reaction runs, since a reaction may throw or destroy
        // this very object.
        if (reaction) reaction();
    }

    std::vector<Collision> heard;
    std::function<void()> reaction;
};

class RigidBodies : public EngineTest, public PhysicsScenery {
protected:
    static void Simulate(float seconds) {
        // Rounding to the nearest whole step keeps a quotient such as 9.9999 from losing one.
        for (int i = 0; i < RoundToInt(seconds / Time::PhysicsStep); ++i) Physics::Step();
    }

    /// Drops suitcases into the bowl until they sleep; none if they never do.
    static std::vector<RigidBody*> DropHeap(int seed, int count) {
        SubtractiveRandom random(seed);
        std::vector<RigidBody*> heap;
        for (int i = 0; i < count; ++i) {
            // Four slots at x and z of ±1.2 take turns, so the fifth bag falls where the first
            // did, 0.8 seconds after it.
            const Vec3 slot(i % 2 * 2.4f - 1.2f, 6, i / 2 % 2 * 2.4f - 1.2f);
            const Vec3 position = slot + Scatter(random, 0.2f);
            // The position is drawn in a statement before the angles, which fixes the order of the
            // draws. The bags start pitched by 70 to 110 degrees and turned any way about y.
            heap.push_back(&Suitcase(position, Euler(Scatter(random, 1) * Vec3(20, 180, 20) + Vec3(90, 0, 0))));
            Simulate(0.2f);
        }
        Simulate(20);
        // An empty result tells the caller that at least one bag was still awake after the 20
        // seconds.
        if (!std::ranges::all_of(heap, &RigidBody::IsSleeping)) return {};
        return heap;
    }
};

TEST_F(RigidBodies, FallInTheFrameLoopWithinTheirDampingAndSpeedCap) {
    RigidBody& free = Crate({0, 0, 0});
    RigidBody& damped = Crate({5, 0, 0}, {.linearDamping = 4});
    RigidBody& capped = Crate({10, 0, 0}, {.maxLinearSpeed = 3});
    RunSeconds(2);
    // Two seconds of free fall cover 9.81 · 2² / 2 = 19.62.
    EXPECT_NEAR(free.Position().y, -9.81f * 2, 0.5f);
    // Damping of 4 balances gravity at a speed of 9.81 / 4, about 2.45.
    EXPECT_NEAR(damped.Velocity().y, -9.81f / 4, 0.15f);
    EXPECT_NEAR(capped.Velocity().y, -3, 1e-4f);
}

TEST_F(RigidBodies, PushesActForOneStepAndWakeASleeper) {
    constexpr float Mass = 4;
    // A unit cube's moment of inertia about an axis through its centre is a sixth of its mass,
    // here about 0.67.
    constexpr float CubeInertia = Mass / 6;
    // The speed that a push of 1 must give in each mode. Only the first and third divide by the
    // mass, only the first two act over the length of a step: the impulse gives 0.25, the velocity
    // change 1.
    const std::pair<ForceMode, float> speeds[] = {{ForceMode::Force, Time::PhysicsStep / Mass},
                                                  {ForceMode::Acceleration, Time::PhysicsStep},
                                                  {ForceMode::Impulse, 1 / Mass},
                                                  {ForceMode::VelocityChange, 1}};
    for (const auto& [mode, speed] : speeds) {
        RigidBody& crate = Crate({}, {.mass = Mass, .angularDamping = 0, .useGravity = false});
        crate.Sleep();
        crate.AddForceAtPoint(Right, Up * 0.5f, mode);
        // Runs well past one step, so a push that was applied again in a later step would show as
        // too much speed.
        Simulate(0.1f);
        EXPECT_THAT(crate.Velocity(), LiesWithin(1e-5f, Right * speed));
        // The push acts half a unit above the centre, so the spin is 0.5 · speed · 4 / 0.67, three
        // times the speed. Up crossed with right gives the axis: back.
        EXPECT_THAT(crate.AngularVelocity(), LiesWithin(1e-4f, Back * (0.5f * speed * Mass / CubeInertia)));
        // The next crate starts in the same place and must not run into this one.
        crate.Object().SetActive(false);
    }
}

TEST_F(RigidBodies, LopsidedBodySpinsAboutItsCentreOfMass) {
    RigidBody& body = Crate({}, {.useGravity = false});
    body.Object().CreateChild("Weight").Add<BoxCollider>(Vec3(3, 1, 1), Vec3(2, 2, 0));
    body.SetAngularVelocity({0, 0, 2});
    Simulate(1);
    // The weight has three times the cube's volume and its middle at (2, 2, 0), so the shared
    // centre is at 2 · 3 / 4 = 1.5. It must stay there while the body circles it.
    EXPECT_THAT(body.WorldCenterOfMass(), LiesWithin(1e-4f, Vec3(1.5f, 1.5f, 0)));
    EXPECT_NEAR(EulerAngles(body.Rotation()).z, Degrees(2), 4);
}

TEST_F(RigidBodies, FrictionIsTheAverageOfBothSurfaces) {
    Floor().SetMaterial(std::make_shared<PhysicsMaterial>("Ice", 0.0f, 0.0f));
    // Starts 0.001 inside the floor, so that it slides from the outset and does not drop first.
    RigidBody& crate = Crate(Up * 0.499f);
    crate.SetVelocity(Right * 4.0f);
    Simulate(3);
    // The ice has friction 0 and the average is 0.3. Sliding from speed 4 then takes 16 / (2 · 0.3
    // · 9.81), about 2.72 units, and ends well within the 3 seconds.
    EXPECT_NEAR(crate.Position().x, Square(4) / (2 * 0.3f * 9.81f), 0.1f);
}

TEST_F(RigidBodies, SleeperFallsHoweverItsSupportGoes) {
    const std::pair<const char*, void (*)(RigidBody&)> removals[] = {
        {"destroyed", [](RigidBody& support) { support.Object().Destroy(); }},
        {"deactivated", [](RigidBody& support) { support.Object().SetActive(false); }},
        {"switched off", [](RigidBody& support) { support.Object().Get<Collider>()->SetEnabled(false); }},
        {"teleported",
         [](RigidBody& support) {
             support.Object().SetPosition({9, 0.5f, 0});
         }},
        {"shrunk", [](RigidBody& support) { support.Object().SetLocalScale(0.02f); }},
        {"carried off", [](RigidBody& support) {
             // Made kinematic first, so the support stays up at its new place and does not fall
             // back.
             support.SetKinematic(true);
             support.Object().SetPosition({9, 5, 0});
         }}};
    for (const auto& [name, remove] : removals) {
        SCOPED_TRACE(name);
        Restart();
        Floor();
        RigidBody& support = Crate(Up * 0.5f);
        RigidBody& top = Crate(Up * 1.5f);
        RigidBody& bystander = Crate({-9, 0.5f, 0});
        Simulate(2);
        ASSERT_TRUE(top.IsSleeping());

        remove(support);
        RunSeconds(0.1);
        // Only what rested on the support may wake; a crate asleep elsewhere on the floor has to
        // sleep on.
        EXPECT_TRUE(bystander.IsSleeping());
        RunSeconds(1);
        // The tolerance leaves room for the support that shrank to 0.02 and may still lie
        // underneath.
        EXPECT_NEAR(top.Position().y, 0.5f, 0.03f);
    }
}

TEST_F(RigidBodies, BodyPutBackAndToSleepStaysAsleep) {
    RigidBody& crate = Crate({});
    Simulate(0.2f);
    crate.Object().SetPosition(Up);
    // Comes after the move, so that sleep is the last thing asked for. The crate has nothing
    // beneath it and would fall if it woke.
    crate.Sleep();
    Simulate(0.2f);
    EXPECT_EQ(crate.Position(), Up);
    crate.WakeUp();
    Simulate(0.2f);
    EXPECT_LT(crate.Position().y, 0.9f);
}

TEST_F(RigidBodies, PlacingAKinematicBodyImpartsNoVelocity) {
    RigidBody& tray = Crate({});
    tray.SetKinematic(true);
    tray.SetVelocity(Up);
    RigidBody& rider = Crate(Up);
    Simulate(0.2f);
    for (int i = 1; i <= 10; ++i) {
        // Slides the tray 0.2 sideways in ten placements. Had these counted as motion, friction
        // would drag the rider along.
        tray.Object().SetPosition({0.02f * i, 0, 0});
        Physics::Step();
    }
    EXPECT_THAT(rider.Position(), LiesWithin(0.005f, Up));

    tray.SetKinematic(false);
    Physics::Step();
    // One step of gravity is all the speed the freed tray may have: neither the velocity set
    // earlier nor the placements may be left in it.
    EXPECT_THAT(tray.Velocity(), LiesWithin(0.01f, Physics::Gravity * Time::PhysicsStep));
}

TEST_F(RigidBodies, ContactIsReportedOnceAsItBeginsWithTheSpeedOfTheImpact) {
    // A mesh surface and a box, both with their top at height 0, must report alike.
    Collider* const grounds[] = {&Bowl(), &Block({20, -0.5f, 0}, {4, 1, 4})};
    for (Collider* ground : grounds) {
        const Vec3 start(ground->WorldBounds().center.x, 2, 0);
        RigidBody& crate = Crate(start, {.maxLinearSpeed = 3});
        const auto& heard = crate.Object().Add<ContactRecorder>().heard;
        Simulate(3);
        ASSERT_EQ(heard.size(), 1u);
        EXPECT_EQ(heard[0].other, ground);
        // The fall of 1.5 would reach about 5.4, so the cap sets the impact speed to 3. It points
        // up because it is the ground's velocity as seen from the crate.
        EXPECT_THAT(heard[0].relativeVelocity, LiesWithin(1e-3f, Up * 3.0f));
        EXPECT_THAT(heard[0].contacts.at(0).normal, LiesWithin(0.01f, Up));

        // Waking a crate that still rests on the ground begins no new contact, but lifting it off
        // and dropping it again does.
        crate.WakeUp();
        Simulate(1);
        EXPECT_EQ(heard.size(), 1u);
        crate.Object().SetPosition(start);
        Simulate(1);
        EXPECT_EQ(heard.size(), 2u);
    }
}

TEST_F(RigidBodies, BothBodiesHearWhichPartTheyMet) {
    RigidBody& left = Crate({-3, 0, 0}, {.useGravity = false});
    // The nose ends at x = -1.75 and the other crate begins at -0.5, so at speed 2 they meet after
    // about 0.6 seconds.
    BoxCollider& nose = left.Object().CreateChild("Nose").Add<BoxCollider>(Vec3(0.5f), Right);
    RigidBody& right = Crate({}, {.useGravity = false});
    const auto& leftHeard = left.Object().Add<ContactRecorder>().heard;
    const auto& rightHeard = right.Object().Add<ContactRecorder>().heard;
    left.SetVelocity(Right * 2.0f);
    Simulate(1);
    EXPECT_EQ(leftHeard.at(0).other->Body(), &right);
    // Each listener's normal points from the other collider towards itself, so the two are
    // opposite.
    EXPECT_THAT(leftHeard.at(0).contacts.at(0).normal, LiesWithin(1e-3f, Left));
    EXPECT_EQ(rightHeard.at(0).other, &nose);
    EXPECT_THAT(rightHeard.at(0).contacts.at(0).normal, LiesWithin(1e-3f, Right));
    EXPECT_THAT(rightHeard.at(0).relativeVelocity, LiesWithin(1e-3f, Right * 2.0f));
}

TEST_F(RigidBodies, ListenerMayDoAnythingToTheWorldAndEvenFail) {
    // Held by handle, since the reaction below destroys the floor while the test still has the
    // name.
    const Handle<BoxCollider> floor = Floor();
    RigidBody& first = Crate({0, 1, 0});
    RigidBody& second = Crate({3, 1, 0});
    first.Object().Add<ContactRecorder>().reaction = [&] {
        first.Object().SetLocalScale(2);
        first.Sleep();
        first.Object().Destroy();
        floor->Object().Destroy();
        Crate({9, 9, 9});
        // Thrown last, after the destruction: the error must be logged and the run must go on.
        throw InvalidOperation("Dropped it");
    };
    const auto& heard = second.Object().Add<ContactRecorder>().heard;
    RunSeconds(2);
    EXPECT_THAT(Logs().Take(LogLevel::Error), testing::ElementsAre(testing::HasSubstr("Dropped it")));
    // Both crates land from the same height, so the second still hears of the floor that the first
    // one's listener destroys. After that it falls on.
    EXPECT_EQ(heard.size(), 1u);
    EXPECT_LT(second.Position().y, -5);
}

TEST_F(RigidBodies, InterpolationShowsOnlyWhileDrawing) {
    RigidBody& crate = Crate({}, {.useGravity = false, .interpolation = BodyInterpolation::Interpolate});
    // One unit per step, so the fraction passed to the drawing is also the expected x.
    crate.SetVelocity(Right / Time::PhysicsStep);
    Physics::Step();
    const Vec3 stepped = crate.Position();
    for (const float fraction : {0.25f, 0.75f}) {
        Physics::BeginDrawing(fraction);
        EXPECT_THAT(crate.Position(), LiesWithin(1e-5f, Right * fraction));
        Physics::EndDrawing();
        EXPECT_EQ(crate.Position(), stepped);
    }

    crate.Object().SetPosition(Up);
    Physics::BeginDrawing(0.5f);
    // A placement by hand shows at once and is not blended with the place before it.
    EXPECT_EQ(crate.Position(), Up);
    Physics::EndDrawing();
}

TEST_F(RigidBodies, HeapComesToRestInTheBowlWithoutSinkingIn) {
    Bowl();
    Block(Down * 1.5f, {60, 1, 60}); // for what spills over the rim
    const auto heap = DropHeap(1, 24);
    ASSERT_FALSE(heap.empty());
    for (const RigidBody* bag : heap) {
        const Vec3 place = bag->Position();
        // A bag lying flat has its centre about 0.36 up, half its thickness. Anything lower than
        // 0.3 must have left the bowl, or it has sunk into the floor.
        EXPECT_TRUE(place.y > 0.3f || std::hypot(place.x, place.z) > BowlRadius) << ToString(place);
        EXPECT_LT(DeepestOverlap(*bag), 0.006f);
    }
}

TEST_F(RigidBodies, SeedGivesTheSameHeapWhateverCameBefore) {
    Bowl();
    Block(Down * 1.5f, {60, 1, 60});
    const auto placesFor = [&](int seed) {
        std::vector<Vec3> places;
        for (RigidBody* bag : DropHeap(seed, 12)) {
            places.push_back(bag->Position());
            bag->Object().Destroy();
        }
        // Lets the destroyed bags go before the next heap is dropped, which has to start in an
        // empty bowl.
        RunFrame();
        return places;
    };
    const auto first = placesFor(1);
    EXPECT_NE(placesFor(2), first);
    // Compared exactly, and after another seed's heap, so that anything carried over from an
    // earlier run would show.
    EXPECT_EQ(placesFor(1), first);
}

} // namespace

} // namespace ostravel
