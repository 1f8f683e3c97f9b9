#pragma once

#include "engine/storage/FileSystem.h"

#include <cstdint>
#include <optional>
#include <string>

namespace ostravel {

/// The player's lifetime totals on this device. Every increment is written at once, so that an interrupted save loses
/// that increment at most. Other copies of the game may count into the same file: each save adds this copy's new
/// increments to the totals that the file holds by then.
class LocalRidazorStats {
public:
    /// The first call loads the totals from the phone's files directory.
    static LocalRidazorStats& Instance();
    static void ResetInstance();

    /// Without a directory it counts but never saves.
    explicit LocalRidazorStats(const std::optional<FileSystem::Path>& directory,
                               FileSystem& files = FileSystem::Disk());

    std::int64_t Heaps() const { return data.heaps; }
    std::int64_t Baggage() const { return data.baggage; }

    void RecordHeap();
    void RecordBaggage();
    /// Removes the files and starts again from zero. Throws when a file cannot be removed.
    void DeleteAll();

private:
    struct Totals {
        static constexpr std::int32_t CurrentVersion = 1;

        std::int32_t version = CurrentVersion;
        std::int64_t heaps = 0;
        std::int64_t baggage = 0;
    };
    /// What one file holds.
    struct Stored {
        std::optional<Totals> totals; // none for a file that is missing or invalid
        std::string unreadable;       // why the system could not read a file that is there
    };

    Stored Read(const FileSystem::Path& path) const;
    void Save();
    void Write();
    /// True when the file is there but cannot be read. It is then kept as it is, and saving waits until it can be.
    bool Unreadable(const Stored& stored);
    /// Moves a folder out of the way of a file. Nothing of the game's makes one, and the rename cannot replace it.
    void SetAsideFolder(const FileSystem::Path& path);
    FileSystem::Path Backup() const;

    FileSystem& files;
    FileSystem::Path file; // empty when there is nowhere to save
    Totals data;           // as this copy last read or wrote them, with its increments since
    Totals unsaved;        // this copy's increments that the file does not hold yet
    bool warnedUnreadable = false;
};

} // namespace ostravel
