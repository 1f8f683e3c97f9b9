#include "engine/core/WorkerPool.h"

#include <algorithm>
#include <chrono>

namespace ostravel {
namespace {

thread_local bool inPass = false; // a loop inside a pass runs on that pass's thread

constexpr int MostSharedHelpers = 7; // a heap's pairs of bags are too few to share among more than eight threads

} // namespace

WorkerPool& WorkerPool::Shared() {
    static WorkerPool pool(std::clamp(static_cast<int>(std::thread::hardware_concurrency()) - 1, 0, MostSharedHelpers));
    return pool;
}

WorkerPool::WorkerPool(int helpers) {
    Start(helpers);
}

WorkerPool::~WorkerPool() {
    Stop();
}

void WorkerPool::SetHelpers(int helpers) {
    const std::scoped_lock hold(caller);
    Stop();
    Start(helpers);
}

void WorkerPool::Start(int helpers) {
    stopping = false;
    for (int i = 0; i < helpers; ++i) threads.emplace_back([this] { Serve(); });
}

void WorkerPool::Stop() {
    {
        const std::scoped_lock lock(state);
        stopping = true;
    }
    wake.notify_all();
    for (std::thread& thread : threads) thread.join();
    threads.clear();
}

void WorkerPool::Run(std::size_t passes, PassFunction pass, void* passContext) {
    std::unique_lock hold(caller, std::defer_lock);
    if (inPass || threads.empty() || passes < 2 || !hold.try_lock()) {
        for (std::size_t i = 0; i < passes; ++i) pass(passContext, i);
        return;
    }
    {
        const std::scoped_lock lock(state);
        function = pass;
        context = passContext;
        count = passes;
        next = 0;
        ++loop;
        open = true;
    }
    wake.notify_all();
    TakePasses();
    // Helpers that have not joined by now stay out; those inside finish the passes they took.
    {
        const std::scoped_lock lock(state);
        open = false;
    }
    WaitFor(idle, [this] { return active == 0; });
}

void WorkerPool::Serve() {
    std::uint64_t joined = 0;
    for (;;) {
        WaitFor(wake, [&] { return stopping || (open && loop != joined); });
        if (stopping) return;
        const std::uint64_t number = loop;
        if (!Join(number)) continue;
        joined = number;
        TakePasses();
        if (--active == 0) {
            const std::scoped_lock lock(state);
            idle.notify_all();
        }
    }
}

// Counted in before it looks, so that the caller, once it has closed the loop, waits for every helper that got in.
bool WorkerPool::Join(std::uint64_t number) {
    ++active;
    if (open && loop == number) return true;
    if (--active == 0) {
        const std::scoped_lock lock(state);
        idle.notify_all();
    }
    return false;
}

// Steps come a few tenths of a millisecond apart while bags move, and waking a sleeping thread takes about as long.
template <class Condition>
void WorkerPool::WaitFor(std::condition_variable& signal, Condition condition) {
    constexpr auto Patience = std::chrono::microseconds(300);
    for (const auto start = std::chrono::steady_clock::now(); std::chrono::steady_clock::now() - start < Patience;) {
        if (condition()) return;
        std::this_thread::yield();
    }
    std::unique_lock lock(state);
    signal.wait(lock, condition);
}

void WorkerPool::TakePasses() {
    inPass = true;
    for (std::size_t i = next.fetch_add(1, std::memory_order_relaxed); i < count;
         i = next.fetch_add(1, std::memory_order_relaxed))
        function(context, i);
    inPass = false;
}

} // namespace ostravel
