#pragma once

#include "prototype2d/authored/AuthoredPileManifest.h"
#include "prototype2d/bag/BagPiece.h"

namespace ostravel {

/// The manifest of the authored first pile with all its pictures, checked against the bags that they are meant for.
struct AuthoredPileArt {
    using Manifest = AuthoredPileManifest;
    using Role = Manifest::Role;

    static constexpr std::string_view ManifestResourcePath = "Layouts/QXR_AuthoredPile_P01_FirstPeel_v1";
    static constexpr std::string_view OwnerResourceRoot = "ProductionArt/V12/LuggageRest/Pile01/Owners/";

    struct RestOwner {
        Role role;
        Handle<BagPiece> bag;
        TextureRef picture;
        TextureRef context; // what stays behind when the bag leaves; most have none
    };

    struct Foundation {
        Role role;
        Handle<BagPiece> bag;
        TextureRef picture;
        SpriteRef atlasSprite; // in place of a picture
    };

    /// Throws InvalidOperation at the first fault. Changes no bag.
    static AuthoredPileArt Load(const BagPieces& bags);

    static std::string OwnerResourcePath(std::string_view logicalId, std::string_view suffix);
    static bool HasPersistentContext(std::string_view logicalId);
    /// Throws for an owner that has no context.
    static Manifest::PixelBounds ContextBounds(std::string_view logicalId);
    /// Brings the carried bag to the size of its painted self.
    static float CarryScale(std::string_view logicalId);

    Manifest manifest;
    std::vector<RestOwner> owners;
    std::vector<Foundation> foundations;
    Handle<BagPiece> primaryBag;
    Handle<BagPiece> alternateBag;
};

} // namespace ostravel
