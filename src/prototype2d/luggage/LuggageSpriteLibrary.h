#pragma once

#include "engine/core/Math.h"
#include "engine/render/Assets.h"
#include "foundation/BagColorId.h"
#include "prototype2d/luggage/BagSilhouette.h"
#include "prototype2d/luggage/LuggagePresentationOwner.h"

namespace ostravel {

/// Cuts the prototype's luggage out of its atlases and knows the shape of each piece. A cell is one unit square; sizes
/// and offsets are fractions of it. A value that names no owner counts as LF01.
class LuggageSpriteLibrary {
public:
    using Owner = LuggagePresentationOwner;

    static constexpr int AtlasColumns = 4;
    static constexpr int AtlasRows = 3;
    static constexpr int VariantCount = AtlasColumns * AtlasRows;
    static constexpr int PoseAtlasColumns = 4;
    static constexpr int PoseAtlasRows = 2;
    static constexpr int PoseVariantCount = PoseAtlasColumns * PoseAtlasRows;

    // By colour.
    static constexpr std::array<std::string_view, 4> BaseAtlasResourcePaths{
        "ProductionArt/V10/Luggage/QXR_LuggageAtlas_Blue_v10",
        "ProductionArt/V10/Luggage/QXR_LuggageAtlas_Green_v10",
        "ProductionArt/V10/Luggage/QXR_LuggageAtlas_Yellow_v10",
        "ProductionArt/V10/Luggage/QXR_LuggageAtlas_Purple_v10",
    };
    static constexpr std::array<std::string_view, 4> PoseAtlasResourcePaths{
        "ProductionArt/V11/Luggage/QXR_LuggagePoseAtlas_Blue_v11",
        "ProductionArt/V11/Luggage/QXR_LuggagePoseAtlas_Green_v11",
        "ProductionArt/V11/Luggage/QXR_LuggagePoseAtlas_Yellow_v11",
        "ProductionArt/V11/Luggage/QXR_LuggagePoseAtlas_Purple_v11",
    };

    // None, after a warning, while the atlas is missing; the callers then draw the piece from shapes.
    static SpriteRef GetSprite(BagColorId color, Owner owner);
    static SpriteRef GetSprite(BagColorId color, BagSilhouette silhouette, int decorationVariant);
    static SpriteRef GetShadowSprite(Owner owner);
    static SpriteRef GetShadowSprite(BagSilhouette silhouette, int decorationVariant);

    /// Picks one of the silhouette's base cells.
    static int ResolveVariant(BagSilhouette silhouette, int decorationVariant);
    static Owner ResolveBaseOwner(BagSilhouette silhouette, int decorationVariant);

    static Vec2 GetColliderSize(Owner owner);
    static Vec2 GetColliderSize(BagSilhouette silhouette, int decorationVariant);
    /// From the pivot to the middle of the collider.
    static Vec2 GetColliderOffset(Owner owner);
    /// A posed piece stands on its pivot; a base piece is centred on it.
    static Vec2 GetRuntimePivot(Owner owner);

    static bool IsPoseOwner(Owner owner);
    // Cells are counted row by row from the top left.
    static int GetBaseCell(Owner owner);
    static int GetPoseCell(Owner owner);
    /// In whichever atlas holds the owner.
    static int GetCell(Owner owner) { return IsPoseOwner(owner) ? GetPoseCell(owner) : GetBaseCell(owner); }

    static bool IsDuffel(Owner owner);
    static bool IsHardShell(Owner owner) { return !IsDuffel(owner); }
    static bool IsClearlyUpright(Owner owner);
    static bool RequiresTwoSupports(Owner owner) { return owner == Owner::PPA06; }
    static BagSilhouette ToCompatibilitySilhouette(Owner owner);

    /// A start-up hook.
    static void ResetCache();
};

} // namespace ostravel
