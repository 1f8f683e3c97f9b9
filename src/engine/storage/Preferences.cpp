#include "engine/storage/Preferences.h"

#include "engine/core/Log.h"
#include "engine/storage/FileSystem.h"
#include "engine/storage/ParseJson.h"
#include "engine/storage/SaveWriter.h"

#include <fmt/format.h>

#include <atomic>
#include <cfloat>
#include <climits>
#include <cmath>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>

namespace ostravel {
namespace {

using Json = nlohmann::json;
using Path = std::filesystem::path;

/// What reading the file found.
enum class Stored { Read, Missing, Damaged };

/// Whether a damaged file may be moved out of the way: only under the folder's lock, or where the folder takes none,
/// since another copy of the game may be renaming a good file into its place just then.
enum class Damage { SetAside, Leave };

std::atomic<bool> asideFailed = false; // a damaged file that cannot be moved is said so once

void SetAside(const Path& file, std::string_view reason) {
    try {
        const auto aside = FileSystem::Disk().SetAside(file);
        Log::Warning("The preferences cannot be read and were set aside as {}; the defaults apply. {}", aside.string(),
                     reason);
    } catch (const std::exception& error) {
        // On a read-only disk it stays where it is, and the first save that works replaces it.
        if (asideFailed.exchange(true)) return;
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
/// Otherwise `reason` tells what is wrong with a damaged one.
Stored Read(const Path& file, Json& read, Damage damage, std::string& reason) {
    try {
        read = ParseJson(FileSystem::Disk().ReadSmall(file));
        if (!read.is_object()) throw std::runtime_error("Not a table of values.");
        (void)Printed(read); // a table that could not be saved again is of no use either
        return Stored::Read;
    } catch (const std::system_error& error) {
        if (FileSystem::IsMissing(error)) return Stored::Missing;
        throw;
    } catch (const std::exception& error) {
        reason = error.what();
        if (damage == Damage::SetAside) SetAside(file, reason);
        return Stored::Damaged;
    }
}

Stored Read(const Path& file, Json& read) {
    std::string reason;
    return Read(file, read, Damage::SetAside, reason);
}

/// The values that the file has yet to take. The game's thread adds to them at each save, and the writer's thread
/// writes them over what the file holds by then, so that another copy of the game keeps what it saved.
class PendingPreferences final : public PendingSave {
public:
    /// `quiet`: for a file that the system cannot read, whose saves fail without a word until it can.
    PendingPreferences(Path file, bool quiet) : file(std::move(file)), failed(quiet) {}

    const Path& File() const { return file; }
    /// Its saves fail without a word, until one works.
    void Quieten() { failed = true; }

    /// These keys of the values are to be written, or deleted where the values lack them.
    void Add(const std::set<std::string, std::less<>>& keys, const Json& values) {
        const std::scoped_lock lock(guard);
        latest = values;
        for (const std::string& key : keys) changed[key] = ++generation;
        asked = ++generation;
    }

    /// Reads the file afresh, and puts what this copy has yet to write over what it read, so that the values show as
    /// they will be stored. Held meanwhile, a write that ends in between cannot take them away before they are put.
    template <class Reading>
    void Reread(Json& values, Reading&& read) const {
        const std::scoped_lock lock(guard);
        read();
        for (const auto& [key, _] : changed) {
            if (const auto value = latest.find(key); value != latest.end())
                values[key] = *value;
            else
                values.erase(key);
        }
    }

    Outcome Write() override {
        Json values;
        std::map<std::string, std::uint64_t, std::less<>> writing;
        std::uint64_t answering = 0;
        {
            const std::scoped_lock lock(guard);
            if (asked == 0) return Outcome::Written;
            values = latest;
            writing = changed;
            answering = asked;
        }
        try {
            FileSystem& disk = FileSystem::Disk();
            disk.CreateFolder(file.parent_path());
            const FileSystem::FolderLock lock = disk.LockFolder(file.parent_path());
            disk.RemoveTemporaries(file, lock);
            Json stored;
            if (Read(file, stored) == Stored::Read) {
                for (const auto& [key, _] : writing) {
                    if (const auto value = values.find(key); value != values.end())
                        stored[key] = *value;
                    else
                        stored.erase(key);
                }
            } else {
                stored = values; // nothing else to keep
            }
            disk.WriteAtomically(file, Printed(stored));
        } catch (const FileSystem::FolderHeld& error) {
            Warn(error);
            return Outcome::Held;
        } catch (const std::exception& error) {
            Warn(error);
            return Outcome::Failed;
        }
        failed = false;
        const std::scoped_lock lock(guard);
        // A key changed again meanwhile waits for the next write.
        std::erase_if(changed, [&](const auto& entry) {
            const auto written = writing.find(entry.first);
            return written != writing.end() && written->second == entry.second;
        });
        if (asked == answering) asked = 0;
        return Outcome::Written;
    }

    std::string Unsaved() const override {
        const std::scoped_lock lock(guard);
        if (asked == 0) return {};
        std::vector<std::string_view> keys;
        for (const auto& [key, _] : changed) keys.push_back(key);
        return keys.empty() ? "the preferences" : fmt::format("the preferences {}", fmt::join(keys, ", "));
    }

private:
    /// Sliders save at every step, and one warning is enough until a save works again.
    void Warn(const std::exception& error) {
        if (!failed.exchange(true)) Log::Warning("The preferences cannot be saved: {}", error.what());
    }

    const Path file;
    std::atomic<bool> failed;
    mutable std::mutex guard;
    Json latest = Json::object();
    std::map<std::string, std::uint64_t, std::less<>> changed; // each key with the number of its latest change
    std::uint64_t generation = 0;
    std::uint64_t asked = 0; // the number of the latest save that is not written yet, or 0
};

// The game's thread alone reads and changes these.
Path file;
Json values = Json::object();
std::set<std::string, std::less<>> changed; // since the last save
std::shared_ptr<PendingPreferences> pending;

const Json& ValueOf(std::string_view key) {
    static const Json missing;
    const auto found = values.find(key);
    return found == values.end() ? missing : *found;
}

void Change(std::string_view key, Json value) {
    values[key] = std::move(value);
    changed.emplace(key);
}

/// The lock that a start may take within the lock's patience, or none.
std::optional<FileSystem::FolderLock> TryLockFolder() {
    try {
        if (std::error_code missing; std::filesystem::is_directory(file.parent_path(), missing))
            return FileSystem::Disk().LockFolder(file.parent_path());
    } catch (const std::exception&) {
        // Held elsewhere, or not to be opened: reading goes on without it.
    }
    return std::nullopt;
}

/// Throws a `std::system_error` when the system cannot read the file.
void ReadOnOpening() {
    const std::optional<FileSystem::FolderLock> lock = TryLockFolder();
    std::string damage;
    if (Read(file, values, lock ? Damage::SetAside : Damage::Leave, damage) != Stored::Read) {
        values = Json::object();
        // The first save that takes the lock reads the file again, and sets it aside if it is damaged still.
        if (!damage.empty() && !lock)
            Log::Warning("The preferences cannot be read, and are left as they are while another program holds "
                         "their folder; the defaults apply. {}",
                         damage);
    }
}

} // namespace

bool Preferences::Has(std::string_view key) {
    return values.contains(key);
}

int Preferences::GetInt(std::string_view key, int fallback) {
    const Json& value = ValueOf(key);
    // Read as it was written: a whole number that no int can hold is another type.
    if (value.is_number_unsigned()) return value.get<std::uint64_t>() <= INT_MAX ? value.get<int>() : fallback;
    if (value.is_number_integer()) {
        const auto whole = value.get<std::int64_t>();
        return whole >= INT_MIN && whole <= INT_MAX ? static_cast<int>(whole) : fallback;
    }
    return fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) {
    const Json& value = ValueOf(key);
    if (!value.is_number_float()) return fallback;
    const auto number = value.get<double>();
    return std::abs(number) <= FLT_MAX ? static_cast<float>(number) : fallback;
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
    if (!pending) return;
    // Also with nothing new: what an earlier save could not write is tried again.
    pending->Add(changed, values);
    changed.clear();
    SaveWriter::Shared().Request(pending);
}

void Preferences::Open(std::filesystem::path path) {
    const std::shared_ptr<PendingPreferences> earlier = std::exchange(pending, nullptr);
    file = std::move(path);
    values = Json::object();
    changed.clear();
    asideFailed = false;
    bool unreadable = false;
    const auto read = [&] {
        try {
            ReadOnOpening();
        } catch (const std::system_error& error) {
            // Replacing it would lose every value in it. Saves fail, and say nothing more, until it can be read again.
            values = Json::object();
            unreadable = true;
            Log::Warning("The preferences cannot be read and are kept as they are; the defaults apply. {}",
                         error.what());
        }
    };
    // What an earlier run of the engine has yet to write to this file shows at once, and is written all the same.
    if (earlier && earlier->File() == file) {
        earlier->Reread(values, read);
        pending = earlier;
        if (unreadable) pending->Quieten();
    } else {
        read();
        pending = std::make_shared<PendingPreferences>(file, unreadable);
    }
}

} // namespace ostravel
