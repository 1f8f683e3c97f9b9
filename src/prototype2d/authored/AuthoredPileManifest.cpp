/*
 * Fills the manifest from JSON by key name and accepts it only with the expected role counts and a
 * positive source size. A missing key keeps its default, so a text without roles still converts
 * and then fails the count.
 */
#include "prototype2d/authored/AuthoredPileManifest.h"

#include "engine/storage/ParseJson.h"

#include <nlohmann/json.hpp>

namespace ostravel {

// The macro handles only the names it is given, so the four inherited bounds are listed too. A new
// field must be added here to be read.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(AuthoredPileManifest::Role, logicalId, bagId, left, top, right, bottom,
                                                resourcePath, presentationOwner, rotation, sortingOrder)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(AuthoredPileManifest, version, sourceWidth, sourceHeight, primaryBagId,
                                                alternateBagId, blockedBagId, revealHostBagId, localRevealResourcePath,
                                                foundationRoles, roles)

std::optional<AuthoredPileManifest> AuthoredPileManifest::Parse(const std::string& text) try {
    auto manifest = ParseJson(text).get<AuthoredPileManifest>();
    if (manifest.roles.size() != RestRoleCount || manifest.foundationRoles.size() != FoundationRoleCount ||
        manifest.sourceWidth < 1 || manifest.sourceHeight < 1)
        return std::nullopt;
    return manifest;
} catch (const nlohmann::json::exception&) {
    return std::nullopt;
}

} // namespace ostravel
