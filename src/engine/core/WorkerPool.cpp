#include "engine/core/WorkerPool.h"

#include <pthread.h>
#include <sched.h>

#include <algorithm>
#include <chrono>
#include <new>

namespace ostravel {
namespace {

thread_local bool inPass = false; // a loop inside a pass runs on that pass's thread

constexpr int MostSharedHelpers = 7; // a heap's pairs of bags are too few to share among more than eight threads

/// The pools that exist, so that a fork finds each of them still. Held while a pool starts or stops its helpers, and
/// across a fork, so that a fork never comes in the middle of either.
struct Pools {
    std::mutex lock;
    std::vector<WorkerPool*> live;
};

Pools& Live() {
    static auto* pools = new Pools; // never destroyed, as a process may fork while its statics go
    return *pools;
}

} // namespace

int WorkerPool::UsableProcessors() {
    cpu_set_t allowed;
    if (sched_getaffinity(0, sizeof allowed, &allowed) == 0) return std::max(CPU_COUNT(&allowed), 1);
    return std::max(static_cast<int>(std::thread::hardware_concurrency()), 1);
}

WorkerPool& WorkerPool::Shared() {
    static WorkerPool pool(std::clamp(UsableProcessors() - 1, 0, MostSharedHelpers));
    return pool;
}

WorkerPool::WorkerPool(int helpers) {
    static std::once_flag handlers;
    std::call_once(handlers, [] { pthread_atfork(BeforeFork, AfterForkInParent, AfterForkInChild); });
    const std::scoped_lock hold(Live().lock);
    Live().live.push_back(this);
    Start(helpers);
}

WorkerPool::~WorkerPool() {
    const std::scoped_lock hold(Live().lock);
    Stop();
    std::erase(Live().live, this);
}

void WorkerPool::SetHelpers(int helpers) {
    const std::scoped_lock hold(Live().lock, caller);
    Stop();
    Start(helpers);
}

// A fork waits for the loops that run, and for the helpers to let go of the state, so that the child's copy of each
// pool is between loops with every lock free.
void WorkerPool::BeforeFork() {
    Live().lock.lock();
    for (WorkerPool* pool : Live().live) {
        pool->caller.lock();
        pool->state.lock();
    }
}

void WorkerPool::AfterForkInParent() {
    for (WorkerPool* pool : Live().live) {
        pool->state.unlock();
        pool->caller.unlock();
    }
    Live().lock.unlock();
}

// The child's helpers are the parent's: joining them there, or signalling where they sleep, would wait on threads that
// this process does not have.
void WorkerPool::AfterForkInChild() {
    for (WorkerPool* pool : Live().live) {
        for (std::thread& thread : pool->threads) new (&thread) std::thread(); // forgets it without a join
        pool->threads.clear();
        new (&pool->wake) std::condition_variable();
        new (&pool->idle) std::condition_variable();
        pool->active = 0;
        pool->state.unlock();
        pool->caller.unlock();
    }
    Live().lock.unlock();
}

void WorkerPool::Start(int helpers) {
    stopping = false;
    shares = std::vector<Share>(static_cast<std::size_t>(helpers) + 1);
    for (int i = 0; i < helpers; ++i) threads.emplace_back([this, i] { Serve(i + 1); });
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
        const std::size_t seats = shares.size();
        for (std::size_t seat = 0; seat < seats; ++seat) {
            shares[seat].next = passes * seat / seats;
            shares[seat].end = passes * (seat + 1) / seats;
        }
        ++loop;
        open = true;
    }
    wake.notify_all();
    TakePasses(0);
    // Helpers that have not joined by now stay out; those inside finish the passes they took.
    {
        const std::scoped_lock lock(state);
        open = false;
    }
    WaitFor(idle, [this] { return active == 0; });
}

void WorkerPool::Serve(int seat) {
    std::uint64_t joined = 0;
    for (;;) {
        WaitFor(wake, [&] { return stopping || (open && loop != joined); });
        if (stopping) return;
        const std::uint64_t number = loop;
        if (!Join(number)) continue;
        joined = number;
        TakePasses(seat);
        Leave();
    }
}

// Counted in before it looks, so that the caller, once it has closed the loop, waits for every helper that got in.
bool WorkerPool::Join(std::uint64_t number) {
    ++active;
    if (open && loop == number) return true;
    Leave();
    return false;
}

void WorkerPool::Leave() {
    if (--active > 0) return;
    const std::scoped_lock lock(state); // so that the caller cannot miss the signal between its check and its wait
    idle.notify_all();
}

void WorkerPool::Rouse() {
    {
        const std::scoped_lock lock(state); // so that a helper cannot miss it between its check and its sleep
    }
    wake.notify_all();
}

// Waking a sleeping thread takes a few tenths of a millisecond, so a helper waits awake about as long first, and
// gets up again while the pool is held awake.
template <class Condition>
void WorkerPool::WaitFor(std::condition_variable& signal, Condition condition) {
    constexpr auto Patience = std::chrono::microseconds(300);
    for (;;) {
        for (const auto start = std::chrono::steady_clock::now();
             awake > 0 || std::chrono::steady_clock::now() - start < Patience;) {
            if (condition()) return;
            std::this_thread::yield();
        }
        std::unique_lock lock(state);
        signal.wait(lock, [&] { return condition() || awake > 0; });
        if (condition()) return;
    }
}

void WorkerPool::TakePasses(int seat) {
    inPass = true;
    const std::size_t seats = shares.size();
    for (std::size_t turn = 0; turn < seats; ++turn) {
        Share& share = shares[(static_cast<std::size_t>(seat) + turn) % seats];
        for (std::size_t i = share.next.fetch_add(1, std::memory_order_relaxed); i < share.end;
             i = share.next.fetch_add(1, std::memory_order_relaxed))
            function(context, i);
    }
    inPass = false;
}

} // namespace ostravel
