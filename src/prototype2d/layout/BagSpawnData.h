#pragma once

#include "engine/core/Math.h"
#include "foundation/BagColorId.h"
#include "prototype2d/layout/BagSupportRole.h"
#include "prototype2d/luggage/LuggageSpriteLibrary.h"

namespace ostravel {

/// One bag of a layout, in world units and degrees.
struct BagSpawnData {
    int Id = 0; // also its index in the layout
    BagColorId Color{};
    BagSilhouette Silhouette{};
    LuggagePresentationOwner PresentationOwner{};
    Vec2 Position; // of its pivot
    Vec2 Size;     // of its whole atlas cell
    float Rotation = 0;
    int SortingOrder = 0;
    int Layer = 0; // 0 on the floor
    int DecorationVariant = 0;
    BagSupportRole SupportRole{};
    int SupportA = NoSupport;
    int SupportB = NoSupport;

    /// Sets the owner, with the silhouette and the variant that go with it.
    void SetOwner(LuggagePresentationOwner owner) {
        PresentationOwner = owner;
        Silhouette = LuggageSpriteLibrary::ToCompatibilitySilhouette(owner);
        DecorationVariant = LuggageSpriteLibrary::GetCell(owner);
    }

    bool operator==(const BagSpawnData&) const = default;
};

} // namespace ostravel
