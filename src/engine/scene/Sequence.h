#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace ostravel {

/// What a suspended sequence is waiting for.
struct SequenceWait {
    enum class Kind { Frame, PhysicsStep, GameTime, RealTime };

    Kind kind = Kind::Frame;
    float seconds = 0;
};

/// Also passes at time scale 0.
constexpr SequenceWait NextFrame() {
    return {SequenceWait::Kind::Frame};
}
/// Resumes right after the step; several may fall in one frame.
constexpr SequenceWait NextPhysicsStep() {
    return {SequenceWait::Kind::PhysicsStep};
}
constexpr SequenceWait WaitSeconds(float seconds) {
    return {SequenceWait::Kind::GameTime, seconds};
}
constexpr SequenceWait WaitRealSeconds(float seconds) {
    return {SequenceWait::Kind::RealTime, seconds};
}

/// Work spread over frames, written as a coroutine and started with Component::Run. It may `co_await` one of the
/// waits above or another Sequence, which starts at once and hands back in the frame in which it ends.
///
/// Pass arguments by value, never write one as a capturing lambda, and keep brace-built temporaries out of
/// `co_await` expressions, which GCC 12 mishandles. Clean-up goes into a ScopeExit.
class [[nodiscard]] Sequence {
public:
    struct promise_type;
    using Coroutine = std::coroutine_handle<promise_type>;

    explicit Sequence(Coroutine coroutine) : coroutine(coroutine) {}
    Sequence(Sequence&& other) noexcept : coroutine(std::exchange(other.coroutine, nullptr)) {}
    Sequence& operator=(Sequence&&) = delete;
    ~Sequence() {
        if (coroutine) coroutine.destroy();
    }

    /// The same sequence, except that neither it nor any nested in it takes a step while `held` answers true.
    Sequence HeldWhile(std::function<bool()> held) &&;

    /// For the scheduler, which takes the coroutine over.
    Coroutine Release() { return std::exchange(coroutine, nullptr); }

private:
    Coroutine coroutine;
};

struct Sequence::promise_type {
    SequenceWait wait;
    Coroutine child; // handed to the scheduler at the suspension that follows
    std::function<bool()> held;
    std::exception_ptr error;

    Sequence get_return_object() { return Sequence(Coroutine::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    std::suspend_always await_transform(SequenceWait next) {
        wait = next;
        return {};
    }
    std::suspend_always await_transform(Sequence&& nested) {
        child = nested.Release();
        return {};
    }
};

} // namespace ostravel
