#include "engine/storage/Preferences.h"

#include "engine/core/Log.h"
#include "engine/storage/FileSystem.h"
#include "engine/storage/ParseJson.h"

#include <optional>
#include <set>

namespace ostravel {
namespace {

using Json = nlohmann::json;

/// What reading the file found.
enum class Stored { Read, Missing, Damaged };

std::filesystem::path file;
Json values = Json::object();
// Other copies of the game may save the same file: a save writes only the keys that this one changed, over what the
// file holds by then.
std::set<std::string, std::less<>> changed;
bool saveFailed = false;  // sliders save at every step, and one warning is enough
bool asideFailed = false; // the same for a damaged file that cannot be moved

const Json& ValueOf(std::string_view key) {
    static const Json missing;
    const auto found = values.find(key);
    return found == values.end() ? missing : *found;
}

void Change(std::string_view key, Json value) {
    values[key] = std::move(value);
    changed.emplace(key);
}

void SetAside(std::string_view reason) {
    try {
        const auto aside = FileSystem::Disk().SetAside(file);
        Log::Warning("The preferences cannot be read and were set aside as {}; the defaults apply. {}", aside.string(),
                     reason);
    } catch (const std::exception& error) {
        // On a read-only disk it stays where it is, and the first save that works replaces it.
        if (std::exchange(asideFailed, true)) return;
        Log::Warning("The preferences cannot be read, nor set aside ({}); the defaults apply. {}", error.what(),
                     reason);
    }
}

/// One value a line, each as short as it can be written. Where that would make the file longer than the game reads,
/// it is written without lines or spaces at all, about as long as the file that was read.
std::string Printed(const Json& table) {
    constexpr auto Print = [](const Json& value) { return value.dump(-1, ' ', false, Json::error_handler_t::replace); };
    std::string text = "{";
    for (const auto& [key, value] : table.items()) text += "\n  " + Print(key) + ": " + Print(value) + ",";
    if (!table.empty()) text.back() = '\n';
    text += "}";
    if (text.size() > FileSystem::SmallFileBytes) text = Print(table);
    if (text.size() > FileSystem::SmallFileBytes)
        throw std::runtime_error(fmt::format("They would take more than {} bytes.", FileSystem::SmallFileBytes));
    return text;
}

/// Throws a `std::system_error` when the file is there but the system cannot read it: it is then kept as it is.
Stored Read(Json& read) {
    try {
        read = ParseJson(FileSystem::Disk().ReadSmall(file));
        if (!read.is_object()) throw std::runtime_error("Not a table of values.");
        (void)Printed(read); // a table that could not be saved again is of no use either
        return Stored::Read;
    } catch (const std::system_error& error) {
        if (FileSystem::IsMissing(error)) return Stored::Missing;
        throw;
    } catch (const std::exception& error) {
        SetAside(error.what());
        return Stored::Damaged;
    }
}

} // namespace

bool Preferences::Has(std::string_view key) {
    return values.contains(key);
}

int Preferences::GetInt(std::string_view key, int fallback) {
    const Json& value = ValueOf(key);
    return value.is_number_integer() ? value.get<int>() : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) {
    const Json& value = ValueOf(key);
    return value.is_number_float() ? value.get<float>() : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
    const Json& value = ValueOf(key);
    return value.is_string() ? value.get<std::string>() : std::string(fallback);
}

void Preferences::SetInt(std::string_view key, int value) {
    Change(key, value);
}

void Preferences::SetFloat(std::string_view key, float value) {
    Change(key, value);
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    Change(key, value);
}

void Preferences::Delete(std::string_view key) {
    values.erase(key);
    changed.emplace(key);
}

void Preferences::Save() {
    try {
        FileSystem& disk = FileSystem::Disk();
        disk.CreateFolder(file.parent_path());
        const FileSystem::FolderLock lock = disk.LockFolder(file.parent_path());
        disk.RemoveTemporaries(file);
        Json stored;
        if (Read(stored) == Stored::Read) {
            for (const std::string& key : changed) {
                if (const auto value = values.find(key); value != values.end())
                    stored[key] = *value;
                else
                    stored.erase(key);
            }
        } else {
            stored = values; // nothing else to keep
        }
        disk.WriteAtomically(file, Printed(stored));
        changed.clear();
        saveFailed = false;
    } catch (const std::exception& error) {
        if (!std::exchange(saveFailed, true)) Log::Warning("The preferences cannot be saved: {}", error.what());
    }
}

void Preferences::Open(std::filesystem::path path) {
    file = std::move(path);
    values = Json::object();
    changed.clear();
    saveFailed = asideFailed = false;
    try {
        // A damaged file is set aside, which another copy of the game saving just then must not see half done.
        std::optional<FileSystem::FolderLock> lock;
        try {
            if (std::error_code missing; std::filesystem::is_directory(file.parent_path(), missing))
                lock.emplace(FileSystem::Disk().LockFolder(file.parent_path()));
        } catch (const std::exception&) {
            // Held elsewhere for long: reading goes on without it, as reading did before any copy locked.
        }
        if (Read(values) != Stored::Read) values = Json::object();
    } catch (const std::system_error& error) {
        // Replacing it would lose every value in it. Saves fail, and say nothing more, until it can be read again.
        values = Json::object();
        saveFailed = true;
        Log::Warning("The preferences cannot be read and are kept as they are; the defaults apply. {}", error.what());
    }
}

} // namespace ostravel
