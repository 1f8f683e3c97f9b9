/*
 * Loads the manifest, ties its ids to the live bags and gathers the textures, throwing at the
 * first thing that does not fit. The id map is checked before the loaders look bags up in it;
 * owners, foundations and the two playable bags follow. A small table keyed by logical id decides
 * which owners get a second picture and how large they are when carried.
 */
#include "prototype2d/authored/AuthoredPileArt.h"

#include "engine/render/Texture.h"
#include "engine/storage/Resources.h"
#include "prototype2d/layout/PileLayoutGenerator.h"

#include <fmt/format.h>

#include <map>

namespace ostravel {
namespace {

using Art = AuthoredPileArt;
using PixelBounds = AuthoredPileManifest::PixelBounds;
using BagsById = std::map<int, Handle<BagPiece>>;

// One row settles three things for its owner: that a context picture is loaded, the rectangle it
// must match and the carry scale.
struct PersistentContext {
    std::string_view logicalId;
    PixelBounds bounds;
    float carryScale;
};

// The rectangles also fix the texture sizes. P01-B05 runs from 200 to 327 and from 1330 to 1554,
// so its context texture must be exactly 127 by 224 pixels.
constexpr PersistentContext PersistentContexts[] = {
    {"P01-B05", {200, 1330, 327, 1554}, 0.55f},
    {"P01-G04", {330, 1011, 529, 1275}, 0.9f},
    {"P01-P06", {392, 988, 584, 1234}, 0.62f},
};

const PersistentContext* FindContext(std::string_view logicalId) {
    const auto* found = std::ranges::find(PersistentContexts, logicalId, &PersistentContext::logicalId);
    return found == std::end(PersistentContexts) ? nullptr : found;
}

AuthoredPileManifest LoadManifest() {
    const auto asset = Resources::LoadText(Art::ManifestResourcePath);
    if (!asset)
        throw InvalidOperation(
            fmt::format("Missing Pile 01 runtime manifest at assets/{}.json", Art::ManifestResourcePath));
    // An empty result covers malformed JSON, wrong role counts and a source size below one alike,
    // so the message cannot tell them apart.
    auto manifest = AuthoredPileManifest::Parse(asset->text);
    if (!manifest) throw InvalidOperation("Pile 01 runtime manifest is invalid or does not declare 30 Rest owners.");
    return std::move(*manifest);
}

// Null bags are skipped and repeated ids collapse in the map, so either one leaves fewer than 48
// entries in a list of 48 and fails the count.
BagsById MapOntoBags(const AuthoredPileManifest& manifest, const BagPieces& bags) {
    BagsById byId;
    for (const auto& bag : bags)
        if (bag) byId.emplace(bag->Id(), bag);

    // Each role strikes its bag off this copy. An unknown id, or a second role for the same bag,
    // erases nothing and fails the check, while byId stays whole for the caller.
    BagsById unclaimed = byId;
    const bool clean =
        byId.size() == PileLayoutGenerator::DefaultBagCount && byId.contains(manifest.primaryBagId) &&
        byId.contains(manifest.alternateBagId) &&
        std::ranges::all_of(manifest.roles, [&](const auto& role) { return unclaimed.erase(role.bagId) == 1; });
    if (!clean) throw InvalidOperation("Pile 01 runtime manifest does not map cleanly onto the 48 logical bags.");
    return byId;
}

// The size must match to the pixel, because owners are not stretched to their rectangle later, as
// foundations are.
TextureRef LoadPicture(const Art::Role& role, std::string_view suffix, const PixelBounds& bounds,
                       std::string_view description) {
    TextureRef picture = Texture::Load(Art::OwnerResourcePath(role.logicalId, suffix));
    if (picture && Vec2(picture->Size()) == bounds.Size()) return picture;
    throw InvalidOperation(fmt::format("{} {} is missing or has invalid bounds.", description, role.logicalId));
}

Art::RestOwner LoadRestOwner(const Art::Role& role, const BagsById& bags) {
    Art::RestOwner owner{role, bags.at(role.bagId), LoadPicture(role, "Rest", role, "Pile 01 Rest owner")};
    if (Art::HasPersistentContext(role.logicalId))
        owner.context =
            LoadPicture(role, "StaticContext", Art::ContextBounds(role.logicalId), "Pile 01 static context for");
    return owner;
}

Art::Foundation LoadFoundation(const Art::Role& role, const AuthoredPileManifest& manifest, const BagsById& bags) {
    // The bag must exist before at() is used on it, the rectangle must have an area because its
    // width later sets the sprite's scale, and no Rest role may claim the same bag.
    if (!bags.contains(role.bagId) || role.left >= role.right || role.top >= role.bottom ||
        std::ranges::count(manifest.roles, role.bagId, &Art::Role::bagId) > 0)
        throw InvalidOperation("Pile 01 buried foundation role is invalid or not buried.");

    Art::Foundation foundation{role, bags.at(role.bagId)};
    // A path that fails to load throws and does not fall back to the atlas; the atlas serves roles
    // with an empty path.
    if (!role.resourcePath.empty()) {
        foundation.picture = Texture::Load(role.resourcePath);
        if (foundation.picture) return foundation;
        throw InvalidOperation(fmt::format("Pile 01 buried Rest art {} is missing.", role.logicalId));
    }
    // An owner name that does not parse leaves the sprite empty, so it ends in the same exception
    // as an atlas cell that cannot be found.
    if (const auto owner = ParseLuggageOwner(role.presentationOwner))
        foundation.atlasSprite = LuggageSpriteLibrary::GetSprite(foundation.bag->ColorId(), *owner);
    if (foundation.atlasSprite) return foundation;
    throw InvalidOperation(fmt::format("Pile 01 buried V11 pose {} is invalid.", role.logicalId));
}

} // namespace

AuthoredPileArt AuthoredPileArt::Load(const BagPieces& bags) {
    AuthoredPileArt art{LoadManifest()};
    const BagsById byId = MapOntoBags(art.manifest, bags);
    for (const Role& role : art.manifest.roles) art.owners.push_back(LoadRestOwner(role, byId));
    for (const Role& role : art.manifest.foundationRoles)
        art.foundations.push_back(LoadFoundation(role, art.manifest, byId));
    // Neither lookup can throw, since MapOntoBags has already made sure that both ids are present.
    art.primaryBag = byId.at(art.manifest.primaryBagId);
    art.alternateBag = byId.at(art.manifest.alternateBagId);
    return art;
}

std::string AuthoredPileArt::OwnerResourcePath(std::string_view logicalId, std::string_view suffix) {
    // For P01-B05 and Rest this gives the owner folder followed by P01-B05_Rest_v1, with no file
    // extension.
    return fmt::format("{}{}_{}_v1", OwnerResourceRoot, logicalId, suffix);
}

bool AuthoredPileArt::HasPersistentContext(std::string_view logicalId) {
    return FindContext(logicalId) != nullptr;
}

PixelBounds AuthoredPileArt::ContextBounds(std::string_view logicalId) {
    if (const PersistentContext* context = FindContext(logicalId)) return context->bounds;
    throw InvalidOperation(fmt::format("No Pile 01 persistent context bounds for {}.", logicalId));
}

// An id without a row is carried at scale 1, whereas ContextBounds throws for it.
float AuthoredPileArt::CarryScale(std::string_view logicalId) {
    const PersistentContext* context = FindContext(logicalId);
    return context ? context->carryScale : 1;
}

} // namespace ostravel
