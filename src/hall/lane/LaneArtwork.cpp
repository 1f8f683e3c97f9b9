/*
 * Picks the generation of pictures that a lane is drawn from. Load tries the four-part master set
 * first, then the one-piece picture, then the three neutral parts, and stops at the first that it
 * finds. Sprites of an incomplete master set stay in the result, so callers should choose through
 * the Uses methods and not by testing one sprite.
 */
#include "hall/lane/LaneArtwork.h"

#include "foundation/art/MissingArt.h"
#include "foundation/art/ProductionArtSpriteLibrary.h"

namespace ostravel {
namespace {

using Art = ProductionArtSpriteLibrary;

constexpr std::string_view Kind = "Lane picture";

/// What is drawn when the newest set of a lane is incomplete.
std::string_view StandIn(const LaneArtwork& art) {
    // The order matches the order of loading. Two neutral parts out of three still count as
    // shapes.
    if (art.assemblyArtwork) return "the older one-piece lane picture";
    if (art.UsesLegacyProductionParts()) return "the neutral lane parts";
    return "a lane drawn from shapes";
}

/// Names each picture of the newest set that is missing.
void ReportIncompleteSet(const LaneArtwork& art, BagColorId color) {
    const std::pair<const SpriteRef&, std::string> newest[] = {
        {art.receiverArtworkV4, Art::ConveyorReceiverV9ResourcePath(color)},
        {art.spanFrameArtworkV4, Art::ConveyorSpanFrameV9ResourcePath(color)},
        {art.beltSurfaceArtworkV4, std::string(Art::ConveyorBeltSurfaceV9ResourcePath)},
        {art.straightLowerNeckArtwork, Art::ConveyorLowerTurnV9ResourcePath(color)},
    };
    for (const auto& [sprite, path] : newest)
        if (!sprite) MissingArt::Report(Kind, path, StandIn(art));
}

} // namespace

LaneArtwork LaneArtwork::Load(BagColorId color) {
    const bool maintenance = color == BagColorId::Yellow;

    LaneArtwork art;
    art.receiverArtworkV4 = Art::LoadConveyorReceiverV9(color);
    art.spanFrameArtworkV4 = Art::LoadConveyorSpanFrameV9(color);
    art.beltSurfaceArtworkV4 = Art::LoadConveyorBeltSurfaceV9();
    art.straightLowerNeckArtwork = Art::LoadConveyorLowerTurnV9(color);
    if (maintenance) art.brokenThroatInsertArtwork = Art::LoadYellowBrokenThroatInsertV9();
    // The barrier is not part of this test: a maintenance lane without it keeps the master set and
    // only gets a report.
    if (art.UsesCommonMasterArtwork()) {
        if (maintenance && !art.brokenThroatInsertArtwork)
            MissingArt::Report(Kind, Art::YellowBrokenThroatInsertV9ResourcePath, "a broken lane without its barrier");
        return art;
    }

    art.assemblyArtwork = Art::LoadConveyorAssembly(color, maintenance);
    if (!art.assemblyArtwork) {
        art.beltArtwork = Art::LoadBelt();
        art.receiverArtwork = Art::LoadReceiver();
        art.dockArtwork = Art::LoadDock();
    }
    // This has to follow the fallbacks, because StandIn reads from the same object what they have
    // loaded.
    ReportIncompleteSet(art, color);
    return art;
}

} // namespace ostravel
