#include "menus/LocalRidazorStats.h"

#include "engine/core/Log.h"
#include "engine/host/Phone.h"
#include "engine/storage/ParseJson.h"

#include <nlohmann/json.hpp>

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

/// Negative when the field is anything but a count.
std::int64_t Count(const nlohmann::json& record, const char* field) {
    const nlohmann::json& value = record.at(field);
    return value.is_number_integer() ? value.get<std::int64_t>() : -1;
}

void Increment(std::int64_t& count) {
    if (count < INT64_MAX) ++count;
}

std::int64_t Sum(std::int64_t stored, std::int64_t added) {
    return stored > INT64_MAX - added ? INT64_MAX : stored + added;
}

} // namespace

LocalRidazorStats& LocalRidazorStats::Instance() {
    if (!instance) instance.emplace(StorageDirectory());
    return *instance;
}

void LocalRidazorStats::ResetInstance() {
    instance.reset();
}

LocalRidazorStats::LocalRidazorStats(const std::optional<FileSystem::Path>& directory, FileSystem& files)
    : files(files) {
    if (!directory) return;
    file = *directory / FileName;
    const Stored stored = Read(file);
    Unreadable(stored);
    data = stored.totals ? *stored.totals : Read(Backup()).totals.value_or(Totals());
}

void LocalRidazorStats::RecordHeap() {
    Increment(data.heaps);
    Increment(unsaved.heaps);
    Save();
}

void LocalRidazorStats::RecordBaggage() {
    Increment(data.baggage);
    Increment(unsaved.baggage);
    Save();
}

void LocalRidazorStats::DeleteAll() {
    if (!file.empty() && files.Exists(file.parent_path())) {
        const FileSystem::FolderLock lock = files.LockFolder(file.parent_path());
        for (const FileSystem::Path& path : {file, Backup()}) files.RemoveTemporaries(path);
        for (const FileSystem::Path& path : {Backup(), file})
            if (files.Exists(path)) files.Remove(path);
    }
    data = unsaved = Totals();
}

LocalRidazorStats::Stored LocalRidazorStats::Read(const FileSystem::Path& path) const {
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
        const Totals totals{.heaps = Count(record, "heaps"), .baggage = Count(record, "baggage")};
        if (Count(record, "version") == Totals::CurrentVersion && totals.heaps >= 0 && totals.baggage >= 0)
            stored.totals = totals;
    } catch (const std::exception&) {
    }
    return stored;
}

bool LocalRidazorStats::Unreadable(const Stored& stored) {
    if (stored.unreadable.empty()) return false;
    if (!std::exchange(warnedUnreadable, true))
        Log::Warning("Ridazor statistics cannot be read, so the file is kept as it is and the totals are counted "
                     "until it can be: {}",
                     stored.unreadable);
    return true;
}

void LocalRidazorStats::Save() {
    if (file.empty()) return;
    try {
        Write();
    } catch (const std::exception& error) {
        WarnNotSaved(error);
    }
}

void LocalRidazorStats::Write() {
    files.CreateFolder(file.parent_path());
    const FileSystem::FolderLock lock = files.LockFolder(file.parent_path());
    for (const FileSystem::Path& path : {file, Backup()}) files.RemoveTemporaries(path);
    // Read again, since another copy of the game may have counted into the file since.
    const Stored stored = Read(file);
    if (Unreadable(stored)) return;
    Totals totals;
    if (stored.totals) {
        totals = *stored.totals;
    } else {
        const Stored spare = Read(Backup());
        if (Unreadable(spare)) return;
        totals = spare.totals.value_or(Totals());
    }
    totals.heaps = Sum(totals.heaps, unsaved.heaps);
    totals.baggage = Sum(totals.baggage, unsaved.baggage);

    for (const FileSystem::Path& path : {file, Backup()}) SetAsideFolder(path);
    files.WriteAtomically(
        file, fmt::format(R"({{"version":{},"heaps":{},"baggage":{}}})", totals.version, totals.heaps, totals.baggage),
        [&] {
            // Only a valid file may take the place of the backup, which may be the last good copy.
            if (stored.totals) files.Duplicate(file, Backup());
        });
    data = totals;
    unsaved = Totals();
    warnedUnreadable = false;
}

void LocalRidazorStats::SetAsideFolder(const FileSystem::Path& path) {
    if (std::error_code unreachable; !std::filesystem::is_directory(std::filesystem::symlink_status(path, unreachable)))
        return;
    const FileSystem::Path aside = files.SetAside(path);
    Log::Warning("Ridazor statistics found a folder in place of {} and set it aside as {}.", path.string(),
                 aside.string());
}

FileSystem::Path LocalRidazorStats::Backup() const {
    return FileSystem::Path(file) += ".bak";
}

} // namespace ostravel
