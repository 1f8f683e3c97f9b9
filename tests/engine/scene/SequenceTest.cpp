/*
 * Runs nested coroutines on a host component and reads their progress from a string of letters.
 * Small letters mark steps reached and capitals mark clean-up, so the string shows both how far a
 * sequence came and in which order it was taken down.
 */
#include "engine/core/ScopeExit.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineTest.h"

namespace ostravel {
namespace {

class Sequences : public EngineTest {
protected:
    /// Writes 'i' at each of its steps and 'I' as it goes; `atStep` is called in the second.
    Sequence Inner(std::function<void()> atStep = [] {}) {
        // Runs when the coroutine's frame is destroyed, whether by finishing, by an error or by
        // being stopped.
        const ScopeExit leave([this] { trace += 'I'; });
        trace += 'i';
        co_await NextFrame();
        trace += 'i';
        atStep();
        co_await NextFrame();
        trace += 'i';
    }

    Sequence Outer(Sequence inner) {
        const ScopeExit leave([this] { trace += 'O'; });
        co_await std::move(inner);
        trace += 'o';
    }

    Sequence Ticking(SequenceWait wait, char mark) {
        for (;;) {
            co_await wait;
            trace += mark;
        }
    }

    long Count(char mark) const { return std::ranges::count(trace, mark); }

    std::string trace;
    Component& host = SceneObject::Create("host").Add<Component>();
};

TEST_F(Sequences, StartAtOnceAndHandBackInTheFrameInWhichTheyEnd) {
    const SequenceHandle run = host.Run(Outer(Inner()));
    EXPECT_EQ(trace, "i");
    RunFrames(2);
    // The second frame brings the last inner step, its clean-up and the outer's continuation
    // together, with no frame lost in handing back.
    EXPECT_EQ(trace, "iiiIoO");
    EXPECT_FALSE(run.IsRunning());
    run.Stop();
    EXPECT_EQ(trace, "iiiIoO");
}

TEST_F(Sequences, EveryWayOfStoppingCleansUpFromTheInsideOut) {
    host.Run(Outer(Inner())).Stop();
    EXPECT_EQ(std::exchange(trace, ""), "iIO");

    host.Run(Outer(Inner([this] { host.StopAllSequences(); })));
    RunFrames(3);
    EXPECT_EQ(std::exchange(trace, ""), "iiIO");

    host.Run(Outer(Inner()));
    host.Object().Destroy();
    RunFrames(3);
    // Destruction waits for the frame's end, so one more step runs first.
    EXPECT_EQ(trace, "iiIO");
}

TEST_F(Sequences, AnErrorEndsItsOwnSequenceOnly) {
    host.Run(Outer(Inner([] { throw InvalidOperation("broken"); })));
    host.Run(Ticking(NextFrame(), '.'));
    RunFrames(3);
    EXPECT_EQ(trace, "iiIO...");
    EXPECT_THAT(Logs().Take(LogLevel::Error), testing::ElementsAre("broken"));
}

TEST_F(Sequences, EachWaitFollowsItsOwnClock) {
    SetFrameRate(10);
    host.Run(Ticking(NextFrame(), 'f'));
    host.Run(Ticking(NextPhysicsStep(), 'p'));
    host.Run(Ticking(WaitSeconds(0.45f), 'g'));
    host.Run(Ticking(WaitRealSeconds(0.45f), 'r'));
    RunSeconds(1);
    Time::SetScale(0);
    RunSeconds(1);
    // In two seconds of ten frames each, the second with time stopped, 'f' ticks 20 times and 'p'
    // 50 times, in the first second only. A wait of 0.45 ends on the fifth frame, at 0.5 and 1.0:
    // twice for game time, four times for real time.
    EXPECT_THAT((std::array{Count('f'), Count('p'), Count('g'), Count('r')}), testing::ElementsAre(20, 50, 2, 4));
}

TEST_F(Sequences, AHoldReachesTheNestedOnesAndSkipsNoStep) {
    bool held = false;
    host.Run(Outer(Inner()).HeldWhile([&] { return held; }));
    held = true;
    RunFrames(5);
    EXPECT_EQ(trace, "i");
    held = false;
    RunFrames(2);
    EXPECT_EQ(trace, "iiiIoO");
}

} // namespace

} // namespace ostravel
