/*
 * Runs small scenes frame by frame and compares the order in which components are called with an
 * exact list. Components write into one diary owned by the fixture, so the order holds across
 * objects, and taking the diary empties it for the next check. Other tests follow physics steps,
 * poses and their stamps, scene loading and unloading, and an event whose listeners change while
 * it is raised.
 */
#include "engine/core/Event.h"
#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"
#include "support/EngineTest.h"

#include <thread>

namespace ostravel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Diary = std::vector<std::string>;

// Writes each call it gets as "name what", for example "a start". Physics steps are counted
// instead, because their number in a frame depends on time and would upset the exact lists.
class Diarist final : public Component {
public:
    explicit Diarist(Diary& diary) : diary(diary) {}

    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnPhysicsStep() override { ++steps; }
    void OnFrame() override {
        // Noted before the callback runs, so the entry is there even when the callback throws or
        // destroys objects.
        Note("frame");
        if (eachFrame) eachFrame();
    }
    void OnLateFrame() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

    std::function<void()> eachFrame;
    int steps = 0;

private:
    void Note(std::string_view what) { diary.push_back(fmt::format("{} {}", Object().Name(), what)); }

    Diary& diary;
};

class Scene : public EngineTest {
protected:
    Diarist& Make(std::string name) { return SceneObject::Create(std::move(name)).Add<Diarist>(diary); }
    Diary TakeDiary() { return std::exchange(diary, {}); }

    Diary diary;
};

TEST_F(Scene, ComponentsAreEnabledAtOnceStartBeforeTheirFrameAndShareALatePass) {
    Make("a");
    Make("b");
    EXPECT_THAT(TakeDiary(), ElementsAre("a enable", "b enable"));
    RunFrame();
    // Both objects start before either gets its frame, and both frames are over before the first
    // late call.
    EXPECT_THAT(TakeDiary(), ElementsAre("a start", "b start", "a frame", "b frame", "a late", "b late"));
}

TEST_F(Scene, AnInactiveParentSilencesItsChildWithoutTouchingItsOwnFlag) {
    SceneObject& parent = SceneObject::Create("parent");
    parent.SetActive(false);
    SceneObject& child = parent.CreateChild("child");
    child.Add<Diarist>(diary);
    RunFrame();
    EXPECT_TRUE(child.IsActiveSelf());
    EXPECT_THAT(TakeDiary(), IsEmpty());
    // Detaching lifts the parent's influence, and only now does the child get its enable and
    // start.
    child.SetParent(nullptr);
    RunFrame();
    EXPECT_THAT(TakeDiary(), ElementsAre("child enable", "child start", "child frame", "child late"));
}

TEST_F(Scene, DestructionWaitsForTheFramesEndTakesTheChildrenAndEmptiesHandles) {
    SceneObject& parent = Make("parent").Object();
    const Handle<Diarist> child = parent.CreateChild("child").Add<Diarist>(diary);
    RunFrame();
    TakeDiary();
    // Repeated requests, and one for a child already doomed with its parent, must not add a second
    // disable or destroy. The late pass still reaches both objects, as destruction waits for the
    // frame's end.
    child->eachFrame = [&] {
        parent.Destroy();
        parent.Destroy();
        child->Object().Destroy();
    };
    RunFrame();
    EXPECT_THAT(TakeDiary(), ElementsAre("parent frame", "child frame", "parent late", "child late", "parent disable",
                                         "parent destroy", "child disable", "child destroy"));
    Make("in the freed slot");
    // The handle must stay empty even if the new object took over the old one's place, rather than
    // point at the newcomer.
    EXPECT_FALSE(child);
    EXPECT_THROW(child->Object(), InvalidOperation);
}

TEST_F(Scene, AnErrorInOneComponentIsLoggedAndTheOthersGoOn) {
    Make("a").eachFrame = [] { throw InvalidOperation("broken"); };
    Make("b");
    RunFrame();
    EXPECT_THAT(diary, testing::Contains("b frame"));
    EXPECT_THAT(Logs().Take(LogLevel::Error), ElementsAre("broken"));
}

TEST_F(Scene, PhysicsStepsFollowGameTimeWhichALongFrameCannotRunAwayWith) {
    const Diarist& counter = Make("a");
    RunSeconds(1);
    EXPECT_EQ(counter.steps, 50);
    // Ten seconds would owe 500 steps at the 50 a second seen above, but this frame gets just 16.
    // The unscaled delta still reports all ten seconds.
    RunFrameOf(10);
    EXPECT_EQ(counter.steps, 66);
    EXPECT_FLOAT_EQ(Time::UnscaledDelta(), 10);
    Time::SetScale(0);
    RunSeconds(1);
    EXPECT_EQ(counter.steps, 66);
}

TEST_F(Scene, AnObjectCanKeepItsPlaceUnderAnotherParent) {
    SceneObject& parent = SceneObject::Create("parent");
    parent.SetPose({1, 2, 3}, Euler(55, 10, 0));
    parent.SetLocalScale(2);
    SceneObject& child = SceneObject::Create("child");
    child.SetPose({4, 0, 0}, Euler(0, 30, 0));
    child.SetParent(&parent, SceneObject::Keep::World);
    // One transformed point tests position, rotation and scale together: the parent's turn and its
    // scale of 2 must both be cancelled in the child's local pose.
    EXPECT_LT(Distance(child.PointToWorld(Forward), Vec3(4, 0, 0) + Euler(0, 30, 0) * Forward), 1e-4f);
    const auto stamp = child.PoseStamp();
    parent.SetPosition({1, 3, 3});
    // The child's stamp rises though only its parent was moved.
    EXPECT_GT(child.PoseStamp(), stamp);
    EXPECT_NEAR(child.Position().y, 1, 1e-4f);
}

// As the simulation writes its bodies back: a branch for each thread, under one parent that only gets read.
TEST_F(Scene, BranchesThatMoveTogetherOnSeveralThreadsShareOneStamp) {
    SceneObject& heap = SceneObject::Create("heap");
    heap.SetPose({0, 1, 0}, Euler(0, 90, 0));
    constexpr std::size_t Bags = 4;
    std::vector<SceneObject*> bags, handles;
    bags.reserve(Bags);
    handles.reserve(Bags);
    for (std::size_t i = 0; i < Bags; ++i) {
        bags.push_back(&SceneObject::Create("bag"));
        bags.back()->SetParent(&heap);
        handles.push_back(&SceneObject::Create("handle"));
        handles.back()->SetParent(bags.back());
        handles.back()->SetLocalPosition({0, 0.5f, 0});
        EXPECT_NEAR(handles.back()->Position().y, 1.5f, 1e-5f); // the poses are up to date before the moves
    }
    const std::uint64_t before = SceneObject::LatestPoseStamp();
    {
        // Every bag is prepared on this thread before the shared move begins. The threads are
        // joined inside the block, so no pose is still being set when `moving` ends.
        for (const SceneObject* bag : bags) SceneObject::MovingTogether::Prepare(*bag);
        const SceneObject::MovingTogether moving;
        std::vector<std::thread> threads;
        threads.reserve(Bags);
        // The index is captured by value, since the loop goes on changing it while the threads
        // run; each thread poses only its own bag.
        for (std::size_t i = 0; i < Bags; ++i)
            threads.emplace_back([&, i] { bags[i]->SetPose({static_cast<float>(i), 2, 0}, Quat()); });
        for (std::thread& thread : threads) thread.join();
        EXPECT_EQ(SceneObject::LatestPoseStamp(), before + 1);
    }
    EXPECT_GT(SceneObject::LatestPoseStamp(), before + 1); // what looked while they moved looks again
    for (std::size_t i = 0; i < Bags; ++i) {
        EXPECT_EQ(bags[i]->PoseStamp(), before + 1);
        EXPECT_EQ(handles[i]->PoseStamp(), before + 1);
        // SetPose works in world space, so the heap's turn and height do not matter: bag i stands
        // at (i, 2, 0) and its handle 0.5 above.
        EXPECT_LT(Distance(handles[i]->Position(), Vec3(static_cast<float>(i), 2.5f, 0)), 1e-5f);
    }
    handles[0]->SetLocalPosition({0, 1, 0}); // alone again, a move takes a stamp of its own
    EXPECT_EQ(handles[0]->PoseStamp(), SceneObject::LatestPoseStamp());
    EXPECT_GT(handles[0]->PoseStamp(), before + 2);
}

TEST_F(Scene, LoadsWaitForTheirActivationAndSpareWhatIsKept) {
    Scenes::Register("Game", [this] { Make("game"); });
    Scenes::Register("Menu", [this] { Make("menu"); });
    const Handle<Diarist> old = Make("old"), music = Make("music");
    music->Object().KeepAcrossScenes();
    const auto load = Scenes::Load("Game");
    // Holding back the activation keeps the old scene alive however many frames pass.
    load->allowActivation = false;
    RunFrames(2);
    EXPECT_TRUE(old && !load->done);
    load->allowActivation = true;
    RunFrame();
    EXPECT_TRUE(load->done && music && !old);

    Scenes::Load("Menu", Scenes::Mode::Additive);
    RunFrame();
    Make("made while the menu is open");
    Scenes::Roots("Menu").at(0)->Get<Diarist>()->eachFrame = [] { Scenes::Unload("Menu"); };
    RunFrames(2);
    EXPECT_FALSE(Scenes::FindObject("menu"));
    // The later object joined "Game" although the menu was open, so it survives the unloading: it
    // and "game" are the two roots.
    EXPECT_EQ(Scenes::Roots("Game").size(), 2U);
}

TEST(Event, ListenersMayLeaveAndArriveWhileItIsRaised) {
    Event<> event;
    std::string calls;
    Subscription first, second, third;
    first = event.Subscribe([&] {
        calls += '1';
        // The listener drops itself in the middle of its own call and goes on using its captures,
        // so the event has to keep the running callable alive. The second listener is gone before
        // its turn, and the third waits for the next raise: "1", then "13".
        first.Reset();
        second.Reset();
        third = event.Subscribe([&] { calls += '3'; });
    });
    second = event.Subscribe([&] { calls += '2'; });
    event.Raise();
    EXPECT_EQ(calls, "1");
    event.Raise();
    EXPECT_EQ(calls, "13");
}

} // namespace

} // namespace ostravel
