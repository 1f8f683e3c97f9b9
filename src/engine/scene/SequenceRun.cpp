/*
 * Drives one sequence as a stack of coroutines. Resume steps the innermost level until it waits: a
 * nested sequence is pushed and starts at once, a finished one is popped and its caller goes on in
 * the same call. BeginWait notes the frame and time that IsDue later compares with the clock.
 */
#include "engine/scene/SequenceRun.h"

#include "engine/core/Guarded.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace ostravel {

using Kind = SequenceWait::Kind;

SequenceRun::SequenceRun(const Component& owner, Sequence sequence) : owner(&owner), levels{sequence.Release()} {}

bool SequenceRun::IsDue(Phase phase) const {
    if (!IsRunning()) return false;
    if (phase == Phase::PhysicsStep) return waitKind == Kind::PhysicsStep;
    // A wait begun in this frame is not due in it, so WaitSeconds(0) goes on in the next one;
    // physics steps are answered above.
    if (waitFrame == Time::FrameCount()) return false;
    switch (waitKind) {
    case Kind::Frame: return true;
    case Kind::GameTime: return Time::PreciseNow() >= dueTime;
    case Kind::RealTime: return Time::UnscaledNow() >= dueTime;
    default: return false;
    }
}

void SequenceRun::Resume() {
    stepping = true;
    while (IsRunning() && TakeStep()) {
    }
    stepping = false;
    if (stopped) Unwind();
}

void SequenceRun::Stop() {
    stopped = true;
    // A coroutine must not be destroyed while it executes, so a run stopped from inside is unwound
    // by Resume once the step returns.
    if (!stepping) Unwind();
}

bool SequenceRun::IsHeld() const {
    return std::ranges::any_of(
        levels, [](Sequence::Coroutine level) { return level.promise().held && level.promise().held(); });
}

bool SequenceRun::TakeStep() {
    if (IsHeld()) {
        BeginWait(NextFrame());
        return false;
    }
    const Sequence::Coroutine level = levels.back();
    level.resume();
    Sequence::promise_type& promise = level.promise();
    if (promise.error) {
        Guarded([&] { std::rethrow_exception(promise.error); });
        // Ends the whole run: the error is not passed on to the sequences awaiting this level.
        stopped = true;
    } else if (level.done()) {
        PopLevel();
    } else if (promise.child) {
        // Emptied here, or the level's next suspension would push the same child again.
        levels.push_back(std::exchange(promise.child, nullptr));
    } else {
        BeginWait(promise.wait);
        return false;
    }
    return true;
}

void SequenceRun::BeginWait(SequenceWait next) {
    waitKind = next.kind;
    waitFrame = Time::FrameCount();
    dueTime = (next.kind == Kind::RealTime ? Time::UnscaledNow() : Time::PreciseNow()) + next.seconds;
}

void SequenceRun::PopLevel() {
    // Its clean-up may stop this very run, so it leaves the list first.
    const Sequence::Coroutine level = levels.back();
    levels.pop_back();
    level.destroy();
}

void SequenceRun::Unwind() {
    while (!levels.empty()) PopLevel();
}

} // namespace ostravel
