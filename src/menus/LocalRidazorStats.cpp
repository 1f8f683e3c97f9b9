#include "menus/LocalRidazorStats.h"

#include "engine/core/Log.h"
#include "engine/host/Phone.h"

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
    const std::optional<Totals> stored = Read(file);
    fileIsValid = stored.has_value();
    data = stored ? *stored : Read(Backup()).value_or(Totals());
}

void LocalRidazorStats::RecordHeap() {
    Increment(data.heaps);
    Save();
}

void LocalRidazorStats::RecordBaggage() {
    Increment(data.baggage);
    Save();
}

void LocalRidazorStats::DeleteAll() {
    if (!file.empty()) {
        for (const FileSystem::Path& path : {Temporary(), Backup(), file})
            if (files.Exists(path)) files.Remove(path);
    }
    fileIsValid = false;
    data = Totals();
}

std::optional<LocalRidazorStats::Totals> LocalRidazorStats::Read(const FileSystem::Path& path) const {
    try {
        if (!files.Exists(path)) return std::nullopt;
        const auto record = nlohmann::json::parse(files.Read(path));
        const Totals totals{.heaps = Count(record, "heaps"), .baggage = Count(record, "baggage")};
        if (Count(record, "version") != Totals::CurrentVersion || totals.heaps < 0 || totals.baggage < 0)
            return std::nullopt;
        return totals;
    } catch (const std::exception&) {
        return std::nullopt;
    }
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
    files.Write(Temporary(),
                fmt::format(R"({{"version":{},"heaps":{},"baggage":{}}})", data.version, data.heaps, data.baggage));
    if (fileIsValid && files.Exists(file)) files.Copy(file, Backup());
    files.Replace(Temporary(), file);
    fileIsValid = true;
}

FileSystem::Path LocalRidazorStats::Backup() const {
    return FileSystem::Path(file) += ".bak";
}

FileSystem::Path LocalRidazorStats::Temporary() const {
    return FileSystem::Path(file) += ".tmp";
}

} // namespace ostravel
