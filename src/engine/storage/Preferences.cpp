#include "engine/storage/Preferences.h"

#include "engine/core/Log.h"
#include "engine/storage/FileSystem.h"

#include <nlohmann/json.hpp>

namespace ostravel {
namespace {

using Json = nlohmann::json;

std::filesystem::path file;
Json values = Json::object();
bool saveFailed = false; // sliders save at every step, and one warning is enough

std::filesystem::path Beside(std::string_view ending) {
    return std::filesystem::path(file) += ending;
}

const Json& ValueOf(std::string_view key) {
    static const Json missing;
    const auto found = values.find(key);
    return found == values.end() ? missing : *found;
}

Json ReadValues() {
    Json read = Json::parse(FileSystem::Disk().Read(file));
    if (!read.is_object()) throw std::runtime_error("not a table of values");
    return read;
}

void SetAside(std::string_view reason) {
    const auto aside = Beside(".damaged");
    try {
        FileSystem::Disk().Replace(file, aside);
        Log::Warning("The preferences cannot be read and were set aside as {}; the defaults apply. {}", aside.string(),
                     reason);
    } catch (const std::exception& error) {
        // On a read-only disk it stays where it is, and the first save that works replaces it.
        Log::Warning("The preferences cannot be read, nor set aside ({}); the defaults apply. {}", error.what(),
                     reason);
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
    values[key] = value;
}

void Preferences::SetFloat(std::string_view key, float value) {
    values[key] = value;
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    values[key] = value;
}

void Preferences::Delete(std::string_view key) {
    values.erase(key);
}

void Preferences::Save() {
    try {
        FileSystem& disk = FileSystem::Disk();
        disk.CreateFolder(file.parent_path());
        disk.Write(Beside(".tmp"), values.dump(2, ' ', false, Json::error_handler_t::replace));
        disk.Replace(Beside(".tmp"), file);
        saveFailed = false;
    } catch (const std::exception& error) {
        if (!std::exchange(saveFailed, true)) Log::Warning("The preferences cannot be saved: {}", error.what());
    }
}

void Preferences::Open(std::filesystem::path path) {
    file = std::move(path);
    values = Json::object();
    saveFailed = false;
    if (std::error_code unreachable; !std::filesystem::exists(file, unreachable)) return;
    try {
        values = ReadValues();
    } catch (const std::exception& error) {
        SetAside(error.what());
    }
}

} // namespace ostravel
