/*
 * Builds the table of one language from JSON files, each with an "entries" array of objects that
 * hold a "key" and a "value". A file that breaks this form ends the whole load with an exception,
 * so no partly filled catalog is returned.
 */
#include "foundation/text/TextCatalog.h"

#include "engine/core/InvalidOperation.h"
#include "engine/storage/ParseJson.h"
#include "engine/storage/Resources.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace ostravel {
namespace {

// Null covers both a member that is absent and one that is not a string, so Merge needs a single
// check for each.
const std::string* MemberText(const nlohmann::json& record, const char* name) {
    const auto member = record.find(name);
    return member == record.end() ? nullptr : member->get_ptr<const std::string*>();
}

} // namespace

TextCatalog TextCatalog::Load(std::string_view code) {
    TextCatalog catalog;
    for (const TextAsset& asset : Resources::LoadAllTexts(fmt::format("Localization/{}", code))) catalog.Merge(asset);
    if (catalog.texts.empty()) throw InvalidOperation(fmt::format("Localization catalog is missing: {}", code));
    return catalog;
}

// The pointer stays valid for as long as the catalog holds the entry.
const std::string* TextCatalog::Find(std::string_view key) const {
    const auto found = texts.find(key);
    return found == texts.end() ? nullptr : &found->second;
}

void TextCatalog::Merge(const TextAsset& asset) {
    const auto record = ParseJson(asset.text);
    const auto entries = record.find("entries");
    if (entries == record.end() || !entries->is_array())
        throw InvalidOperation("Invalid localization catalog: " + asset.name);
    for (const auto& entry : *entries) {
        const std::string* key = MemberText(entry, "key");
        const std::string* value = MemberText(entry, "value");
        // The emplace fails for a key that is already there, also when it came from an earlier
        // file. An empty key is refused, while an empty value is accepted.
        if (!key || key->empty() || !value || !texts.emplace(*key, *value).second)
            throw InvalidOperation(
                fmt::format("Invalid or duplicate localization key: {} in {}", key ? *key : "", asset.name));
    }
}

} // namespace ostravel
