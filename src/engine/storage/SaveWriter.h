#pragma once

#include "engine/storage/PendingSave.h"

#include <chrono>
#include <condition_variable>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace ostravel {

/// Writes the player's files off the game's thread, so that no frame waits for the disk or for a lock: on a phone's
/// flash one flush can take 10 to 100 ms. Changes that come while a file waits for its write are folded into it.
class SaveWriter {
public:
    /// The writes of one file start at most this often, so that a slider, which saves at every step of a drag, makes a
    /// few writes rather than one a frame. The first change after a quiet spell is written at once.
    static constexpr std::chrono::milliseconds Spacing{400};
    /// How soon a folder that another program holds is tried again.
    static constexpr std::chrono::milliseconds HeldRetry{500};
    /// How long the end of a run, or the game going to the background, waits for what is pending.
    static constexpr std::chrono::milliseconds Patience{2000};

    /// The one the stores share. Its thread starts with the first request.
    static SaveWriter& Shared();

    SaveWriter();
    SaveWriter(const SaveWriter&) = delete;
    SaveWriter& operator=(const SaveWriter&) = delete;
    /// Lets a write in progress end, and drops what was never started: call `Finish` first.
    ~SaveWriter();

    /// Has the file written soon. A request for a file that waits for its write already changes nothing; one that
    /// comes while it is written has it written once more.
    void Request(const std::shared_ptr<PendingSave>& save);
    /// Writes what is pending at once, and tries once more what failed, waiting up to `patience` for it all. Returns
    /// what could not be saved in that time, each as its `Unsaved` tells it.
    std::vector<std::string> Finish(std::chrono::milliseconds patience = Patience);
    /// `Finish`, with a warning that names whatever could not be saved before `when`, as in "the game closed".
    void FinishOrWarn(std::string_view when);

private:
    using Clock = std::chrono::steady_clock;

    struct Entry {
        std::shared_ptr<PendingSave> save;
        bool queued = false;
        bool failed = false; // its last write did not happen
        Clock::time_point due;
        Clock::time_point lastStart = Clock::time_point::min();
    };

    void Serve();
    void Queue(Entry& entry, Clock::time_point due);
    bool Busy() const;

    static void BeforeFork();
    static void AfterForkInParent();
    static void AfterForkInChild();

    std::thread thread;
    std::mutex state; // guards everything below
    std::condition_variable wake, idle;
    std::list<Entry> entries;
    PendingSave* running = nullptr;
    int finishing = 0; // calls of Finish under way, which want no spacing
    bool stopping = false;
};

} // namespace ostravel
