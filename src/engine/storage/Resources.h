#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

namespace ostravel {

struct TextAsset {
    std::string name; // of its file, without the ending
    std::string text;
};

/// The packaged files, by paths without an ending. Each kind of asset has a Load of its own that comes here.
class Resources {
public:
    /// The first file under any root with that path and one of the endings, such as ".png".
    static std::optional<std::filesystem::path> Locate(std::string_view path,
                                                       std::initializer_list<std::string_view> endings);
    /// A ".json" or ".txt" file, or none. Throws for one that cannot be read or is larger than any text of the game.
    static std::optional<TextAsset> LoadText(std::string_view path);
    /// Every such file in the folder, by name.
    static std::vector<TextAsset> LoadAllTexts(std::string_view folder);
    /// The resource paths of all files with that ending at any depth.
    static std::vector<std::string> ListAll(std::string_view ending);
    /// The folder of files that are read as streams.
    static std::filesystem::path StreamingFolder();

    /// What `load` made of the path the first time. When it throws, the error is logged and the asset is missing.
    template <class T>
    static std::shared_ptr<T> Cached(std::string_view path, const std::function<std::shared_ptr<T>()>& load) {
        using Plain = std::remove_const_t<T>;
        return std::static_pointer_cast<T>(
            CachedAny(typeid(T), path, [&] { return std::const_pointer_cast<Plain>(load()); }));
    }

    // For the engine and the tests.
    /// Earlier roots win. Empties the cache.
    static void SetRoots(std::vector<std::filesystem::path> roots);
    /// Resources whose path starts so count as missing, until the roots are set again.
    static void Hide(std::string prefix);

private:
    static std::shared_ptr<void> CachedAny(std::type_index type, std::string_view path,
                                           const std::function<std::shared_ptr<void>()>& load);
};

} // namespace ostravel
