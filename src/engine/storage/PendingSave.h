#pragma once

#include <string>

namespace ostravel {

/// The changes that one of the player's files has yet to take. The store that keeps the file holds them in memory,
/// where the game reads them at once, and the writer asks it to write them on a thread of its own.
class PendingSave {
public:
    enum class Outcome {
        Written, // all that was pending when the write began is on the disk
        Failed,  // and logged; the next change tries again
        Held,    // another program holds the folder: tried again shortly, and logged once
    };

    virtual ~PendingSave() = default;
    /// Runs on the writer's thread, one write of a file at a time. Must not throw.
    virtual Outcome Write() = 0;
    /// What is not on the disk yet, as a player would read it, or nothing. Any thread may ask.
    virtual std::string Unsaved() const = 0;
};

} // namespace ostravel
