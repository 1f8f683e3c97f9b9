/*
 * Reads a packaged layout from JSON, checks it against the likeness recipe and returns it ordered
 * by id; Write produces the same format. Parsing turns the text into a Package, and Load then
 * accepts it whole or throws. A layout therefore never reaches the caller half filled.
 */
#include "pilot/heap/LikenessAuthoredStart.h"

#include "engine/core/InvalidOperation.h"
#include "engine/core/Log.h"
#include "engine/storage/ParseJson.h"
#include "engine/storage/Resources.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <bitset>

namespace ostravel {
namespace {

using Entry = LikenessAuthoredStart::Entry;
using Json = nlohmann::json;

constexpr int Schema = 1;
constexpr Vec3 HeapMiddle{0, 2, 0.65f};
constexpr float HeapRadius = 7;
constexpr auto InvalidPackage = "Invalid authored Likeness Pile 01 package";

struct Package {
    int schema = 0;
    bool authoredRelease = false;
    std::vector<std::optional<Entry>> entries;
};

// A missing vector or component reads as 0. A missing rotation thus becomes all zeros, which
// IsUnitRotation rejects.
Vec4 ReadVector(const Json& owner, const char* key) {
    const Json vector = owner.value(key, Json::object());
    return {vector.value("x", 0.0f), vector.value("y", 0.0f), vector.value("z", 0.0f), vector.value("w", 0.0f)};
}

// A null entry is kept as an empty one, so it still counts towards the size and Load rejects it as
// a bad pose.
std::optional<Entry> ReadEntry(const Json& json) {
    if (json.is_null()) return std::nullopt;
    const Vec4 rotation = ReadVector(json, "rotation");
    // The Quat constructor takes w first, although the file lists it last.
    return Entry{json.value("id", 0), ReadVector(json, "position"),
                 Quat(rotation.w, rotation.x, rotation.y, rotation.z), json.value("scale", 0.0f)};
}

// A missing or non-array "entries", or a value of the wrong type, raises a JSON exception, which
// leaves here as InvalidOperation.
Package ReadPackage(const std::string& text) try {
    const Json json = ParseJson(text);
    Package package{json.value("schema", 0), json.value("authoredRelease", false)};
    for (const Json& entry : json.at("entries").get_ref<const Json::array_t&>())
        package.entries.push_back(ReadEntry(entry));
    return package;
} catch (const Json::exception&) {
    throw InvalidOperation(InvalidPackage);
}

bool IsUnitRotation(Quat rotation) {
    return LikenessAuthoredStart::Finite({rotation.x, rotation.y, rotation.z}) && std::isfinite(rotation.w) &&
           std::abs(glm::dot(rotation, rotation) - 1) <= 0.002f;
}

bool IsPlausible(const Entry& entry) {
    return entry.id >= 0 && entry.id < LikenessPileRecipe::Count && LikenessAuthoredStart::Finite(entry.position) &&
           entry.scale > 0 && std::isfinite(entry.scale) && IsUnitRotation(entry.rotation) &&
           Distance(entry.position, HeapMiddle) <= HeapRadius;
}

} // namespace

std::optional<LikenessAuthoredStart::Layout> LikenessAuthoredStart::Load(const std::string& layoutName) {
    const auto asset = Resources::LoadText("Prototype3D/Layouts/" + layoutName);
    if (!asset && layoutName == "FeelPile01") throw InvalidOperation("Missing P9 FeelPile01 starting recipe");
    if (!asset) return std::nullopt;

    const Package package = ReadPackage(asset->text);
    if (package.schema != Schema || package.entries.size() != LikenessPileRecipe::Count)
        throw InvalidOperation(InvalidPackage);
    // The flag only causes a log line; the layout is checked and used as usual.
    if (package.authoredRelease)
        Log::Info("Likeness authoring release: settle and export before final recipe acceptance.");

    Layout layout;
    // With exactly Count entries, ids within range and no repeats, each slot of the layout gets
    // filled.
    std::bitset<LikenessPileRecipe::Count> seen;
    for (const auto& entry : package.entries) {
        // The order matters: IsPlausible checks the range of the id before it is used as an index.
        if (!entry || !IsPlausible(*entry) || seen[entry->id])
            throw InvalidOperation("Invalid or duplicate authored luggage pose");
        // Changing a scale in the recipe makes the packaged layouts that hold the old one fail
        // here.
        if (std::abs(entry->scale - LikenessPileRecipe::Poses()[entry->id].Scale) > 0.0001f)
            throw InvalidOperation("Authored start does not match the full model scale");
        seen.set(entry->id);
        layout[entry->id] = *entry;
    }
    return layout;
}

// Two decimals are enough for the scale because the recipe's values, 2.41, 2.48, 2.5 and 2.55,
// have no more. Doubled braces in the format text stand for single ones.
std::string LikenessAuthoredStart::Write(const Layout& layout) {
    std::vector<std::string> lines;
    for (const auto& [id, at, turn, scale] : layout)
        lines.push_back(
            fmt::format(R"(    {{"id": {}, "position": {{"x": {:.5f}, "y": {:.5f}, "z": {:.5f}}}, )"
                        R"("rotation": {{"x": {:.6f}, "y": {:.6f}, "z": {:.6f}, "w": {:.6f}}}, "scale": {:.2f}}})",
                        id, at.x, at.y, at.z, turn.x, turn.y, turn.z, turn.w, scale));
    return fmt::format("{{\n  \"schema\": {},\n  \"authoredRelease\": false,\n  \"entries\": [\n{}\n  ]\n}}\n", Schema,
                       fmt::join(lines, ",\n"));
}

} // namespace ostravel
