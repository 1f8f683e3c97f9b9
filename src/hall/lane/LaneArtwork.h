#pragma once

#include "engine/render/Assets.h"
#include "foundation/BagColorId.h"

namespace ostravel {

/// The newest set of pictures that is packaged for a lane. Older generations are loaded only when a newer one is
/// incomplete.
struct LaneArtwork {
    static LaneArtwork Load(BagColorId color);

    bool UsesCommonMasterArtwork() const {
        return receiverArtworkV4 && spanFrameArtworkV4 && beltSurfaceArtworkV4 && straightLowerNeckArtwork;
    }
    bool UsesProductionArtwork() const { return UsesCommonMasterArtwork() || assemblyArtwork; }
    bool UsesLegacyProductionParts() const { return beltArtwork && receiverArtwork && dockArtwork; }

    // The master artwork: V9 pictures in the division into parts that came with V4.
    SpriteRef receiverArtworkV4;
    SpriteRef spanFrameArtworkV4;
    SpriteRef beltSurfaceArtworkV4;
    SpriteRef straightLowerNeckArtwork;
    SpriteRef brokenThroatInsertArtwork;

    // V2: the whole lane in one picture.
    SpriteRef assemblyArtwork;

    // Legacy: neutral parts, tinted for each lane.
    SpriteRef beltArtwork;
    SpriteRef receiverArtwork;
    SpriteRef dockArtwork;
};

} // namespace ostravel
