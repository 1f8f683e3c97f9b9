#pragma once

#include <memory>

namespace ostravel {

class SequenceRun;

/// Refers to a started sequence. Dropping it leaves the sequence running.
class SequenceHandle {
public:
    SequenceHandle() = default;
    explicit SequenceHandle(std::weak_ptr<SequenceRun> run) : run(std::move(run)), assigned(true) {}

    /// Ends the sequence and those nested in it, and runs their clean-up now. A sequence that stops itself ends at
    /// its next wait. Does nothing to one that has finished.
    void Stop() const;
    bool IsRunning() const;
    /// Whether a sequence was ever put here; stays true after it has finished.
    explicit operator bool() const { return assigned; }

private:
    std::weak_ptr<SequenceRun> run;
    bool assigned = false;
};

} // namespace ostravel
