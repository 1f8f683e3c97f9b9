#pragma once

#include <string>
#include <unordered_map>

namespace ostravel {

/// The texts of one language.
class TextCatalog {
public:
    /// Merges all files of the language's folder. Throws when one is damaged, a key comes twice or there is no text.
    static TextCatalog Load(std::string_view code);

    /// None for a key that it lacks.
    const std::string* Find(std::string_view key) const;

private:
    struct Hash : std::hash<std::string_view> {
        using is_transparent = void;
    };

    void Merge(const struct TextAsset& asset);

    std::unordered_map<std::string, std::string, Hash, std::equal_to<>> texts;
};

} // namespace ostravel
