/*
 * Loads a hand-made pile from a JSON resource and turns it into a PileLayout. The text is parsed
 * into plain source records, the seed and the number of bags are checked, and then each record is
 * converted in slot order. Whatever does not match is rejected with an InvalidOperation that names
 * the layout by its label, so no partial pile is returned.
 */
#include "prototype2d/layout/HeroPileLayoutSource.h"

#include "engine/core/InvalidOperation.h"
#include "engine/storage/ParseJson.h"
#include "engine/storage/Resources.h"
#include "prototype2d/layout/PileLayoutGenerator.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace ostravel {

// These names are also the JSON keys. A missing key keeps the struct's default instead of failing.
// The macros must stay in the namespace of the types, where the library looks up the conversions.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(HeroPileBagSource, id, color, owner, x, y, scale, rotation,
                                                sortingOrder, layer, supportA, supportB)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(HeroPileLayoutSource, layoutId, seed, bags)

namespace {

// Being noreturn, it lets callers use a looked-up value right after the check that guards it.
template <class... Args>
[[noreturn]] void Reject(fmt::format_string<Args...> format, Args&&... args) {
    throw InvalidOperation(fmt::format(format, std::forward<Args>(args)...));
}

HeroPileLayoutSource ReadSource(std::string_view resourcePath, std::string_view label) {
    const auto asset = Resources::LoadText(resourcePath);
    if (!asset) Reject("{} layout is missing at assets/{}.json.", label, resourcePath);
    const auto json = ParseJson(asset->text);
    // Checked by hand because the conversion below would accept a missing list.
    if (!json.contains("bags") || !json["bags"].is_array()) Reject("{} layout JSON is invalid.", label);
    return json.get<HeroPileLayoutSource>();
}

BagSpawnData ToSpawn(const HeroPileBagSource& source, std::string_view label) {
    const auto color = std::ranges::find(AllBagColors, source.color, [](BagColorId id) { return NameOf(id); });
    if (color == AllBagColors.end()) Reject("{} layout bag {} has unknown color '{}'.", label, source.id, source.color);
    const auto owner = ParseLuggageOwner(source.owner);
    if (!owner) Reject("{} layout bag {} has unknown owner '{}'.", label, source.id, source.owner);

    // One scale serves both sides, so the atlas cell is square. The role is derived, not read: on
    // layer 1 a supportB of -1 means a single contact, while 0 is a valid id and makes a bridge.
    BagSpawnData bag{.Id = source.id,
                     .Color = *color,
                     .Position = {source.x, source.y},
                     .Size = Vec2(source.scale),
                     .Rotation = source.rotation,
                     .SortingOrder = source.sortingOrder,
                     .Layer = source.layer,
                     .SupportRole = SupportRoleOf(source.layer, source.supportB),
                     .SupportA = source.supportA,
                     .SupportB = source.supportB};
    // Fills the owner, silhouette and variant that the initializer leaves out.
    bag.SetOwner(*owner);
    return bag;
}

} // namespace

PileLayout LoadExplicitComposition(int seed, std::string_view resourcePath, std::string_view label) {
    constexpr int Count = PileLayoutGenerator::DefaultBagCount;
    const HeroPileLayoutSource source = ReadSource(resourcePath, label);
    // Stops a composition from being passed off as the result of another seed.
    if (source.seed != seed) Reject("{} layout seed {} does not match requested seed {}.", label, source.seed, seed);
    if (source.bags.size() != Count) Reject("{} layout must contain exactly {} bags.", label, Count);

    std::vector<BagSpawnData> bags;
    for (int slot = 0; slot < Count; ++slot) {
        const HeroPileBagSource& bag = source.bags[slot];
        // Ids double as indexes into the layout, so records must be listed by id from 0 without
        // gaps or repeats.
        if (bag.id != slot) Reject("{} layout bag id {} does not match slot {}.", label, bag.id, slot);
        bags.push_back(ToSpawn(bag, label));
    }
    return {seed, std::move(bags), PilePressureTemplate::CenterPressure};
}

} // namespace ostravel
