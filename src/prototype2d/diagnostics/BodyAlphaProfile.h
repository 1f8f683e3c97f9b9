#pragma once

#include "prototype2d/layout/BagSpawnData.h"

#include <cstdint>
#include <vector>

namespace ostravel {

/// The outline of one piece of luggage art, read from its blue picture.
struct BodyAlphaProfile {
    /// Reads it the first time. Throws when the atlas is missing.
    static const BodyAlphaProfile& GetBodyAlphaProfile(LuggagePresentationOwner owner);
    /// A start-up hook.
    static void ResetCache();

    /// 0 to 1, for a bag that shows this piece.
    float SampleBodyAlpha(const BagSpawnData& bag, Vec2 worldPoint) const;

    int Width = 0;
    int Height = 0;
    float PixelsPerUnit = 1;
    Vec2 Pivot;                      // pixels
    std::vector<std::uint8_t> Alpha; // rows from the bottom
};

} // namespace ostravel
