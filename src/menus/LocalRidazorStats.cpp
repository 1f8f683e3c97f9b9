#include "menus/LocalRidazorStats.h"

#include "engine/core/Log.h"
#include "engine/host/Phone.h"
#include "engine/storage/ParseJson.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <atomic>
#include <mutex>
#include <vector>

namespace ostravel {
namespace {

constexpr std::string_view FileName = "ridazor-statistics.json";

std::optional<LocalRidazorStats> instance;

void WarnNotSaved(const std::exception& error) {
    Log::Warning("Ridazor statistics could not be saved: {}", error.what());
}

std::optional<FileSystem::Path> StorageDirectory() {
    try {
        return Phone::Current().FilesDirectory();
    } catch (const std::exception& error) {
        WarnNotSaved(error);
        return std::nullopt;
    }
}

/// Negative when the field is anything but a count that the totals can hold.
std::int64_t CountIn(const nlohmann::json& record, const char* field) {
    const nlohmann::json& value = record.at(field);
    if (value.is_number_unsigned()) return value.get<std::uint64_t>() <= INT64_MAX ? value.get<std::int64_t>() : -1;
    return value.is_number_integer() ? value.get<std::int64_t>() : -1;
}

void Increment(std::int64_t& count) {
    if (count < INT64_MAX) ++count;
}

std::int64_t Sum(std::int64_t stored, std::int64_t added) {
    return stored > INT64_MAX - added ? INT64_MAX : stored + added;
}

struct Totals {
    static constexpr std::int32_t CurrentVersion = 1;

    std::int32_t version = CurrentVersion;
    std::int64_t heaps = 0;
    std::int64_t baggage = 0;

    bool IsZero() const { return heaps == 0 && baggage == 0; }
    Totals Plus(const Totals& added) const {
        return {.heaps = Sum(heaps, added.heaps), .baggage = Sum(baggage, added.baggage)};
    }
};

/// What one file holds.
struct Stored {
    std::optional<Totals> totals; // none for a file that is missing or invalid
    std::string unreadable;       // why the system could not read a file that is there
};

} // namespace

/// The totals of one file as this copy of the game shows them, and the increments that the file does not hold yet.
/// The game's thread counts; the writer's thread writes.
class LocalRidazorStats::Pending final : public PendingSave {
public:
    /// The one of this file on this disk, which an earlier instance may have left with increments still to write.
    static std::shared_ptr<Pending> Of(FileSystem::Path file, FileSystem& files) {
        static std::mutex guard;
        static std::vector<std::weak_ptr<Pending>> known;
        const std::scoped_lock lock(guard);
        std::erase_if(known, [](const auto& weak) { return weak.expired(); });
        for (const auto& weak : known)
            if (auto same = weak.lock(); same && same->file == file && &same->files == &files) return same;
        auto made = std::make_shared<Pending>(std::move(file), files);
        known.push_back(made);
        return made;
    }

    /// Without a file it counts but never saves.
    Pending(FileSystem::Path file, FileSystem& files) : files(files), file(std::move(file)) {}

    bool Saves() const { return !file.empty(); }

    /// Reads the totals, as at the start of a run. Those this copy has yet to write are added to them: held meanwhile,
    /// a write of them that ends in between cannot take them away before they are added.
    void Load() {
        const std::scoped_lock lock(guard);
        const Stored stored = Read(this->file);
        Unreadable(stored);
        const Totals read = stored.totals ? *stored.totals : Read(Backup()).totals.value_or(Totals());
        data = read.Plus(unsaved);
    }

    Totals Shown() const {
        const std::scoped_lock lock(guard);
        return data;
    }

    void Count(std::int64_t Totals::*field) {
        const std::scoped_lock lock(guard);
        Increment(data.*field);
        Increment(unsaved.*field);
    }

    void DeleteAll() {
        if (!Saves() || !files.Exists(file.parent_path())) {
            const std::scoped_lock hold(guard);
            data = unsaved = Totals();
            return;
        }
        // Under the lock, so that no write of this copy's brings back what is removed. It may wait for one that is
        // under way, as long as the end of a run would.
        const FileSystem::FolderLock lock = files.LockFolder(file.parent_path(), SaveWriter::Patience);
        for (const FileSystem::Path& path : {file, Backup()}) files.RemoveTemporaries(path, lock);
        for (const FileSystem::Path& path : {Backup(), file})
            if (files.Exists(path)) files.Remove(path);
        const std::scoped_lock hold(guard);
        data = unsaved = Totals();
    }

    Outcome Write() override {
        if (Unsent().IsZero()) return Outcome::Written;
        try {
            files.CreateFolder(file.parent_path());
            const FileSystem::FolderLock lock = files.LockFolder(file.parent_path());
            for (const FileSystem::Path& path : {file, Backup()}) files.RemoveTemporaries(path, lock);
            // Taken under the lock, as the deletion of the totals is.
            const Totals adding = Unsent();
            if (adding.IsZero()) return Outcome::Written;
            // Read again, since another copy of the game may have counted into the file since.
            const Stored stored = Read(file);
            if (Unreadable(stored)) return Outcome::Failed;
            Totals totals;
            if (stored.totals) {
                totals = *stored.totals;
            } else {
                const Stored spare = Read(Backup());
                if (Unreadable(spare)) return Outcome::Failed;
                totals = spare.totals.value_or(Totals());
            }
            totals = totals.Plus(adding);

            for (const FileSystem::Path& path : {file, Backup()}) SetAsideFolder(path);
            files.WriteAtomically(file,
                                  fmt::format(R"({{"version":{},"heaps":{},"baggage":{}}})", totals.version,
                                              totals.heaps, totals.baggage),
                                  [&] {
                                      // Only a valid file may take the place of the backup, which may be the last
                                      // good copy.
                                      if (stored.totals) files.Duplicate(file, Backup());
                                  });
            warnedUnreadable = warnedHeld = false;
            const std::scoped_lock hold(guard);
            unsaved.heaps -= adding.heaps;
            unsaved.baggage -= adding.baggage;
            data = totals.Plus(unsaved);
            return Outcome::Written;
        } catch (const FileSystem::FolderHeld& error) {
            // Tried again shortly, and said once.
            if (!std::exchange(warnedHeld, true)) WarnNotSaved(error);
            return Outcome::Held;
        } catch (const std::exception& error) {
            WarnNotSaved(error);
            return Outcome::Failed;
        }
    }

    std::string Unsaved() const override {
        const Totals left = Unsent();
        if (left.IsZero()) return {};
        return fmt::format("{} {} and {} {} of the Ridazor statistics", left.baggage,
                           left.baggage == 1 ? "bag" : "bags", left.heaps, left.heaps == 1 ? "heap" : "heaps");
    }

private:
    Totals Unsent() const {
        const std::scoped_lock lock(guard);
        return unsaved;
    }

    Stored Read(const FileSystem::Path& path) const {
        Stored stored;
        std::string text;
        try {
            text = files.ReadSmall(path);
        } catch (const FileSystem::UnfitFile&) {
            return stored; // a folder, a device or a file far too long: as good as broken
        } catch (const std::exception& error) {
            // Whatever else keeps it from being read may pass, and until then the file may hold the only good totals.
            if (!FileSystem::IsMissing(error)) stored.unreadable = error.what();
            return stored;
        }
        try {
            const auto record = ParseJson(text);
            const Totals totals{.heaps = CountIn(record, "heaps"), .baggage = CountIn(record, "baggage")};
            if (CountIn(record, "version") == Totals::CurrentVersion && totals.heaps >= 0 && totals.baggage >= 0)
                stored.totals = totals;
        } catch (const std::exception&) {
        }
        return stored;
    }

    /// True when the file is there but cannot be read. It is then kept as it is, and saving waits until it can be.
    bool Unreadable(const Stored& stored) {
        if (stored.unreadable.empty()) return false;
        if (!warnedUnreadable.exchange(true))
            Log::Warning("Ridazor statistics cannot be read, so the file is kept as it is and the totals are counted "
                         "until it can be: {}",
                         stored.unreadable);
        return true;
    }

    /// Moves a folder out of the way of a file. Nothing of the game's makes one, and the rename cannot replace it.
    void SetAsideFolder(const FileSystem::Path& path) {
        if (std::error_code unreachable;
            !std::filesystem::is_directory(std::filesystem::symlink_status(path, unreachable)))
            return;
        const FileSystem::Path aside = files.SetAside(path);
        Log::Warning("Ridazor statistics found a folder in place of {} and set it aside as {}.", path.string(),
                     aside.string());
    }

    FileSystem::Path Backup() const { return FileSystem::Path(file) += ".bak"; }

    FileSystem& files;
    const FileSystem::Path file;
    // Whoever reads or writes the files: the game's thread at the start, the writer's after.
    std::atomic<bool> warnedUnreadable = false;
    bool warnedHeld = false; // the writer's alone
    mutable std::mutex guard;
    Totals data;    // as this copy last read or wrote them, with its increments since
    Totals unsaved; // this copy's increments that the file does not hold yet
};

LocalRidazorStats& LocalRidazorStats::Instance() {
    if (!instance) instance.emplace(StorageDirectory());
    return *instance;
}

void LocalRidazorStats::ResetInstance() {
    // What it has yet to write stays with the writer.
    instance.reset();
}

LocalRidazorStats::LocalRidazorStats(const std::optional<FileSystem::Path>& directory, FileSystem& files,
                                     SaveWriter& writer)
    : writer(writer) {
    if (!directory) {
        pending = std::make_shared<Pending>(FileSystem::Path(), files);
        return;
    }
    pending = Pending::Of(*directory / FileName, files);
    pending->Load();
}

std::int64_t LocalRidazorStats::Heaps() const {
    return pending->Shown().heaps;
}

std::int64_t LocalRidazorStats::Baggage() const {
    return pending->Shown().baggage;
}

void LocalRidazorStats::RecordHeap() {
    pending->Count(&Totals::heaps);
    Save();
}

void LocalRidazorStats::RecordBaggage() {
    pending->Count(&Totals::baggage);
    Save();
}

void LocalRidazorStats::DeleteAll() {
    pending->DeleteAll();
}

void LocalRidazorStats::Save() {
    if (pending->Saves()) writer.Request(pending);
}

} // namespace ostravel
