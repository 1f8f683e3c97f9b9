#pragma once

#include "engine/core/Math.h"

#include <optional>
#include <string>
#include <vector>

namespace ostravel {

/// Binds the pictures of the authored first pile to its bags. The fields are named after the JSON's keys.
struct AuthoredPileManifest {
    static constexpr std::size_t RestRoleCount = 30;
    static constexpr std::size_t FoundationRoleCount = 2;

    /// Pixels of the authoring image, y down.
    struct PixelBounds {
        int left = 0;
        int top = 0;
        int right = 0;
        int bottom = 0;

        Vec2 Size() const { return Vec2(right, bottom) - Vec2(left, top); }
        Vec2 Center() const { return (Vec2(left, top) + Vec2(right, bottom)) / 2.0f; }
    };

    struct Role : PixelBounds {
        std::string logicalId;
        int bagId = 0;

        // Of a buried foundation only.
        std::string resourcePath;      // its own picture, or empty
        std::string presentationOwner; // the atlas cell that stands in for an empty path
        float rotation = 0;
        int sortingOrder = 0;
    };

    /// None for a text that is not a manifest with the right number of roles and a size.
    static std::optional<AuthoredPileManifest> Parse(const std::string& text);

    std::string version;
    // The authoring image, which fills the height of the view.
    int sourceWidth = 0;
    int sourceHeight = 0;
    int primaryBagId = 0;   // may be tapped or dragged
    int alternateBagId = 0; // may be dragged
    int blockedBagId = 0;   // answers a press, but never moves
    int revealHostBagId = 0;
    std::string localRevealResourcePath;
    std::vector<Role> foundationRoles;
    std::vector<Role> roles;
};

} // namespace ostravel
