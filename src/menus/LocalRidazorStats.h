#pragma once

#include "engine/storage/FileSystem.h"
#include "engine/storage/SaveWriter.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace ostravel {

/// The player's lifetime totals on this device. Every increment is handed at once to the writer, which writes it off
/// the game's thread, so that an interrupted save loses the increments of its last moments at most. Other copies of
/// the game may count into the same file: each save adds this copy's new increments to the totals that the file holds
/// by then.
class LocalRidazorStats {
public:
    /// The first call loads the totals from the phone's files directory.
    static LocalRidazorStats& Instance();
    static void ResetInstance();

    /// Without a directory it counts but never saves. A second instance on the same file and disk is the same copy
    /// of the game: it shares the increments that the first has yet to write, and shows them.
    explicit LocalRidazorStats(const std::optional<FileSystem::Path>& directory, FileSystem& files = FileSystem::Disk(),
                               SaveWriter& writer = SaveWriter::Shared());

    std::int64_t Heaps() const;
    std::int64_t Baggage() const;

    void RecordHeap();
    void RecordBaggage();
    /// Removes the files and starts again from zero. Throws when a file cannot be removed, or when the folder stays
    /// held for as long as the end of a run would wait.
    void DeleteAll();

private:
    class Pending;

    void Save();

    std::shared_ptr<Pending> pending;
    SaveWriter& writer;
};

} // namespace ostravel
