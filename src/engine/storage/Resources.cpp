/*
 * Turns resource paths without endings into files under an ordered list of roots, and keeps what
 * was loaded from them by type and path. Lookups, listings and the cache share one global state,
 * which no lock guards. SetRoots comes first, since without roots nothing is found, and Hide
 * follows it, since setting the roots again forgets what was hidden.
 */
#include "engine/storage/Resources.h"

#include "engine/core/Log.h"
#include "engine/storage/FileSystem.h"

#include <algorithm>
#include <map>
#include <set>

namespace ostravel {
namespace {

namespace fs = std::filesystem;

struct State {
    std::vector<fs::path> roots;
    std::vector<std::string> hidden;
    // A null pointer here records a load that gave nothing.
    std::map<std::type_index, std::map<std::string, std::shared_ptr<void>, std::less<>>> cache;
} state;

bool IsHidden(std::string_view path) {
    // Compares plain text, not whole folder names: hiding "Maps/a" also hides "Maps/ab".
    return std::ranges::any_of(state.hidden, [&](const std::string& prefix) { return path.starts_with(prefix); });
}

/// Paths can come from data files, and none may lead out of the package.
bool StaysInside(const fs::path& path) {
    // Compares whole components, so "a..b" passes while "a/../b" is refused.
    return path.is_relative() && std::ranges::count(path, fs::path("..")) == 0;
}

template <class Walk>
void Collect(std::string_view folder, std::string_view ending, std::set<std::string>& paths) {
    for (const fs::path& root : state.roots) {
        std::error_code missing;
        // With the error code, a root that lacks the folder gives an empty walk instead of
        // throwing.
        for (const fs::directory_entry& entry : Walk(root / folder, missing)) {
            if (!entry.path().native().ends_with(ending)) continue;
            // Relative to its root, so that the same path under two roots is one entry in the set.
            std::string path = entry.path().lexically_relative(root).string();
            path.resize(path.size() - ending.size());
            if (!IsHidden(path)) paths.insert(std::move(path));
        }
    }
}

} // namespace

std::optional<fs::path> Resources::Locate(std::string_view path, std::initializer_list<std::string_view> endings) {
    if (IsHidden(path) || !StaysInside(path)) return std::nullopt;
    // The root counts before the ending: a ".txt" in the first root wins over a ".json" in the
    // second.
    for (const fs::path& root : state.roots) {
        for (const std::string_view ending : endings) {
            fs::path file = (root / path) += ending;
            if (std::error_code unreachable; fs::is_regular_file(file, unreachable)) return file;
        }
    }
    return std::nullopt;
}

std::optional<TextAsset> Resources::LoadText(std::string_view path) {
    const auto file = Locate(path, {".json", ".txt"});
    if (!file) return std::nullopt;
    return TextAsset{file->stem().string(), FileSystem::Disk().ReadSmall(*file)};
}

std::vector<TextAsset> Resources::LoadAllTexts(std::string_view folder) {
    std::set<std::string> paths;
    for (const auto* ending : {".json", ".txt"}) Collect<fs::directory_iterator>(folder, ending, paths);
    std::vector<TextAsset> texts;
    // Going through Locate again yields one text per path, even where both endings exist.
    for (const std::string& path : paths)
        if (auto text = LoadText(path)) texts.push_back(std::move(*text));
    return texts;
}

std::vector<std::string> Resources::ListAll(std::string_view ending) {
    std::set<std::string> paths;
    Collect<fs::recursive_directory_iterator>({}, ending, paths);
    return {paths.begin(), paths.end()};
}

fs::path Resources::StreamingFolder() {
    for (const fs::path& root : state.roots)
        if (std::error_code unreachable; fs::is_directory(root / "Streaming", unreachable)) return root / "Streaming";
    return {};
}

void Resources::SetRoots(std::vector<fs::path> roots) {
    state = {.roots = std::move(roots)};
}

void Resources::Hide(std::string prefix) {
    // CachedAny does not ask IsHidden, so assets already cached must go here.
    for (auto& [type, assets] : state.cache)
        std::erase_if(assets, [&](const auto& asset) { return asset.first.starts_with(prefix); });
    state.hidden.push_back(std::move(prefix));
}

std::shared_ptr<void> Resources::CachedAny(std::type_index type, std::string_view path,
                                           const std::function<std::shared_ptr<void>()>& load) {
    // Map references survive insertions, so `load` may itself cache other assets.
    auto& assets = state.cache[type];
    if (const auto found = assets.find(path); found != assets.end()) return found->second;
    std::shared_ptr<void> asset;
    try {
        asset = load();
    } catch (const std::exception& error) {
        Log::Error("The resource {} is damaged: {}", path, error.what());
    }
    // Null is stored too, so a failed load is neither repeated nor logged again while the entry
    // stays.
    return assets[std::string(path)] = asset;
}

} // namespace ostravel
