#include "engine/storage/SaveWriter.h"

#include "engine/core/Log.h"
#include "engine/storage/FileSystem.h"

#include <fmt/format.h>
#include <pthread.h>

#include <algorithm>

namespace ostravel {
namespace {

struct LiveWriters {
    std::mutex lock;
    std::vector<SaveWriter*> live;
};

LiveWriters& Live() {
    static LiveWriters writers;
    return writers;
}

} // namespace

SaveWriter& SaveWriter::Shared() {
    // What its thread uses must outlive it.
    (void)FileSystem::Disk();
    static SaveWriter writer;
    return writer;
}

SaveWriter::SaveWriter() {
    static std::once_flag handlers;
    std::call_once(handlers, [] { pthread_atfork(BeforeFork, AfterForkInParent, AfterForkInChild); });
    const std::scoped_lock hold(Live().lock);
    Live().live.push_back(this);
}

SaveWriter::~SaveWriter() {
    const std::scoped_lock hold(Live().lock);
    {
        const std::scoped_lock lock(state);
        stopping = true;
    }
    wake.notify_all();
    if (thread.joinable()) thread.join();
    std::erase(Live().live, this);
}

void SaveWriter::Request(const std::shared_ptr<PendingSave>& save) {
    {
        const std::scoped_lock lock(state);
        if (!thread.joinable()) thread = std::thread([this] { Serve(); });
        auto entry = std::ranges::find(entries, save, &Entry::save);
        if (entry == entries.end()) entry = entries.insert(entries.end(), Entry{.save = save});
        if (!entry->queued)
            Queue(*entry, finishing > 0 ? Clock::now() : std::max(Clock::now(), entry->lastStart + Spacing));
    }
    wake.notify_one();
}

std::vector<std::string> SaveWriter::Finish(std::chrono::milliseconds patience) {
    const auto deadline = Clock::now() + patience;
    std::vector<std::shared_ptr<PendingSave>> known;
    {
        std::unique_lock lock(state);
        ++finishing;
        for (Entry& entry : entries)
            if (entry.queued || entry.failed) Queue(entry, Clock::now());
        if (!entries.empty() && !thread.joinable()) thread = std::thread([this] { Serve(); });
        wake.notify_one();
        idle.wait_until(lock, deadline, [&] { return !Busy(); });
        --finishing;
        for (const Entry& entry : entries) known.push_back(entry.save);
    }
    std::vector<std::string> unsaved;
    std::vector<PendingSave*> done;
    for (const auto& save : known) {
        if (std::string what = save->Unsaved(); !what.empty())
            unsaved.push_back(std::move(what));
        else
            done.push_back(save.get());
    }
    // What is all on the disk is forgotten, unless a change came meanwhile. Its store asks anew at the next one.
    const std::scoped_lock lock(state);
    std::erase_if(entries, [&](const Entry& entry) {
        return !entry.queued && running != entry.save.get() && std::ranges::find(done, entry.save.get()) != done.end();
    });
    return unsaved;
}

void SaveWriter::FinishOrWarn(std::string_view when) {
    const std::vector<std::string> unsaved = Finish();
    if (!unsaved.empty()) Log::Warning("Not saved before {}: {}.", when, fmt::join(unsaved, "; "));
}

void SaveWriter::Serve() {
    std::unique_lock lock(state);
    while (!stopping) {
        const auto next = std::ranges::min_element(entries, [](const Entry& a, const Entry& b) {
            return std::tie(b.queued, a.due) < std::tie(a.queued, b.due);
        });
        if (next == entries.end() || !next->queued) {
            wake.wait(lock);
            continue;
        }
        if (next->due > Clock::now()) {
            wake.wait_until(lock, next->due);
            continue;
        }
        const std::shared_ptr<PendingSave> save = next->save;
        next->queued = false;
        next->lastStart = Clock::now();
        running = save.get();
        lock.unlock();
        const PendingSave::Outcome outcome = save->Write();
        lock.lock();
        running = nullptr;
        next->failed = outcome == PendingSave::Outcome::Failed;
        if (outcome == PendingSave::Outcome::Held && !next->queued) Queue(*next, Clock::now() + HeldRetry);
        idle.notify_all();
    }
}

void SaveWriter::Queue(Entry& entry, Clock::time_point due) {
    entry.queued = true;
    entry.due = due;
}

bool SaveWriter::Busy() const {
    return running || std::ranges::any_of(entries, &Entry::queued);
}

// A fork waits for the write in progress, so that the child's stores are between writes with every lock free. Their
// changes that wait for a write stay queued, for the child's own writer thread.
void SaveWriter::BeforeFork() {
    Live().lock.lock();
    for (SaveWriter* writer : Live().live) {
        std::unique_lock lock(writer->state);
        writer->idle.wait(lock, [&] { return !writer->running; });
        lock.release();
    }
}

void SaveWriter::AfterForkInParent() {
    for (SaveWriter* writer : Live().live) writer->state.unlock();
    Live().lock.unlock();
}

// The child has no writer thread: joining the parent's there, or waking it, would wait on a thread that this process
// does not have.
void SaveWriter::AfterForkInChild() {
    for (SaveWriter* writer : Live().live) {
        new (&writer->thread) std::thread(); // forgets it without a join
        new (&writer->wake) std::condition_variable();
        new (&writer->idle) std::condition_variable();
        writer->state.unlock();
    }
    Live().lock.unlock();
}

} // namespace ostravel
