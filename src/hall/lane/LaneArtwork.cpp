#include "hall/lane/LaneArtwork.h"

#include "foundation/art/ProductionArtSpriteLibrary.h"

namespace ostravel {

LaneArtwork LaneArtwork::Load(BagColorId color) {
    using Art = ProductionArtSpriteLibrary;
    const bool maintenance = color == BagColorId::Yellow;

    LaneArtwork art;
    art.receiverArtworkV4 = Art::LoadConveyorReceiverV9(color);
    art.spanFrameArtworkV4 = Art::LoadConveyorSpanFrameV9(color);
    art.beltSurfaceArtworkV4 = Art::LoadConveyorBeltSurfaceV9();
    art.straightLowerNeckArtwork = Art::LoadConveyorLowerTurnV9(color);
    if (maintenance) art.brokenThroatInsertArtwork = Art::LoadYellowBrokenThroatInsertV9();
    if (art.UsesCommonMasterArtwork()) return art;

    art.assemblyArtwork = Art::LoadConveyorAssembly(color, maintenance);
    if (art.assemblyArtwork) return art;

    art.beltArtwork = Art::LoadBelt();
    art.receiverArtwork = Art::LoadReceiver();
    art.dockArtwork = Art::LoadDock();
    return art;
}

} // namespace ostravel
