#pragma once

#include "engine/storage/FileSystem.h"

#include <cstdint>
#include <optional>

namespace ostravel {

/// The player's lifetime totals on this device. Every increment is written at once, so that an interrupted save loses
/// that increment at most.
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

    std::optional<Totals> Read(const FileSystem::Path& path) const;
    void Save();
    void Write();
    FileSystem::Path Backup() const;
    FileSystem::Path Temporary() const;

    FileSystem& files;
    FileSystem::Path file; // empty when there is nowhere to save
    Totals data;
    bool fileIsValid = false; // only then may it take the place of the backup, which may be the last good copy
};

} // namespace ostravel
