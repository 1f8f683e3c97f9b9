#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <thread>
#include <type_traits>
#include <vector>

namespace ostravel {

/// A few threads that share out the passes of a loop whose passes touch nothing in common. The caller works too, and
/// the call returns once every pass has run. What a pass computes must not depend on the thread that runs it, so a
/// loop gives the same result with any number of helpers. A forked process has its pools without their helpers, which
/// stayed behind, until it sets them anew; a pass must not fork.
class WorkerPool {
public:
    /// The pool the engine shares: a helper for each processor it may use beyond the first, seven at most.
    static WorkerPool& Shared();
    /// The processors this process may run on, which `taskset` can narrow; at least one.
    static int UsableProcessors();

    explicit WorkerPool(int helpers);
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    int Helpers() const { return static_cast<int>(threads.size()); }
    /// Not while a loop runs.
    void SetHelpers(int helpers);

    /// While one is held, the helpers do not fall asleep between loops: for a caller whose next loop comes sooner than
    /// a sleeping thread wakes. Taking the first one wakes those that sleep, so that they are up when the loop comes.
    class [[nodiscard]] Awake {
    public:
        explicit Awake(WorkerPool& pool) : pool(pool) {
            if (pool.awake++ == 0) pool.Rouse();
        }
        Awake(const Awake&) = delete;
        Awake& operator=(const Awake&) = delete;
        ~Awake() { --pool.awake; }

    private:
        WorkerPool& pool;
    };

    /// Runs pass(i) for every i below count. A pass must not throw. While another thread's loop has the helpers, the
    /// passes all run on the calling thread.
    template <class Pass>
    void ForEach(std::size_t count, Pass&& pass) {
        Run(
            count, [](void* context, std::size_t i) { (*static_cast<std::remove_reference_t<Pass>*>(context))(i); },
            &pass);
    }

private:
    using PassFunction = void (*)(void* context, std::size_t i);

    void Run(std::size_t count, PassFunction function, void* context);
    void Start(int helpers);
    void Stop();
    void Serve(int seat);
    void Rouse();
    void TakePasses(int seat);

    static void BeforeFork();
    static void AfterForkInParent();
    static void AfterForkInChild();

    bool Join(std::uint64_t number);
    void Leave();
    template <class Condition>
    void WaitFor(std::condition_variable& signal, Condition condition);

    std::vector<std::thread> threads;
    std::mutex caller; // held by the thread whose loop has the helpers
    std::mutex state;  // guards the changes of loop and open, so that a sleeper does not miss them
    std::condition_variable wake;
    std::condition_variable idle;
    std::atomic<bool> stopping{false};
    std::atomic<bool> open{false};      // helpers may still join the loop
    std::atomic<std::uint64_t> loop{0}; // the loop's number, so that a helper joins each loop once
    std::atomic<int> active{0};         // helpers inside the loop
    std::atomic<int> awake{0};          // holds that keep the helpers from sleeping
    PassFunction function = nullptr;
    void* context = nullptr;
    /// The passes are dealt out in a share for each seat: the caller's first, then each helper's. Each takes its own
    /// share first and then helps with the others', so that a thread meets much the same data from loop to loop.
    struct alignas(64) Share {
        std::atomic<std::size_t> next{0};
        std::size_t end = 0;
    };
    std::vector<Share> shares;
};

} // namespace ostravel
