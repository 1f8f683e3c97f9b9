/*
 * Builds a lane from the master pictures in two independent pieces: a receiver that stands upright
 * in the world, and a span that slants with the lane. On a maintenance lane the whole span doubles
 * as the bridge, so it stays hidden until a repair. The four master sprites must be present, as
 * the belt renderer is used without a test.
 */
#include "hall/lane/MasterTier.h"

#include "foundation/art/ProductionArtSpriteLibrary.h"
#include "hall/ConveyorLayout.h"

namespace ostravel {
namespace {

using Art = ProductionArtSpriteLibrary;

constexpr int SpanFrameSortingOrder = 151;
constexpr Vec2 ReceiverSize{ConveyorLayout::ReceiverEnvelopeWidth, ConveyorLayout::ReceiverEnvelopeHeight};

/// A measure in the pixels of the artwork.
Vec3 Pixels(float x, float y) {
    return Vec3(x, y, 0) * ConveyorLayout::V9NativePixelToWorld;
}

void CreateFixedReceiver(const LaneSite& site) {
    // Only x comes from the configuration; the height is the same for every lane, and the site's
    // length plays no part here.
    const Vec2 place{site.configuration.ReceiverPoint.x, ConveyorLayout::V9ReceiverVisualCenterY};
    SceneObject& holder = site.CreateUpright("Fixed Receiver Visual", place);
    site.parts.fixedReceiverVisualRoot = holder;
    site.parts.fixedReceiverRenderer =
        Art::AddScaledSprite(&holder, site.Named("V9 Fixed Upright Receiver"), site.artwork.receiverArtworkV4, {},
                             ReceiverSize, LaneSite::ReceiverSortingOrder);
}

void CreateSpan(const LaneSite& site) {
    LaneParts& parts = site.parts;
    SceneObject& span = site.VisualRoot().CreateChild("Complete Span Visual");
    parts.completeSpanVisualRoot = span;
    // The first measure is the offset and the second the size. The belt (148) lies under this
    // frame (151), the lower turn (154) over both.
    parts.spanFrameRenderer = Art::AddScaledSprite(&span, site.Named("V9 Span Frame"), site.artwork.spanFrameArtworkV4,
                                                   Pixels(0.5f, 433), Pixels(277, 870), SpanFrameSortingOrder);
    parts.beltSurfaceRenderer =
        Art::AddScaledSprite(&span, "V9 Repeated Common Belt Surface", site.artwork.beltSurfaceArtworkV4,
                             Pixels(0.5f, 470), Pixels(183, 812), LaneSite::BeltSortingOrder);
    parts.integratedLowerTurnRenderer =
        Art::AddScaledSprite(&span, site.Named("V9 Lower Turn"), site.artwork.straightLowerNeckArtwork, {},
                             Pixels(332, 152), LaneSite::DockSortingOrder);

    // Without the material the belt is still drawn, but it does not scroll.
    if (const MaterialRef moving = Art::LoadV9BeltMaterial()) {
        parts.beltSurfaceRenderer->SetMaterial(moving);
        parts.motion.Scroll(*parts.beltSurfaceRenderer);
    }
}

} // namespace

void CreateV9ProductionAssembly(const LaneSite& site) {
    CreateFixedReceiver(site);
    CreateSpan(site);
    if (!site.configuration.IsMaintenanceLane()) return;

    // One step below the receiver's order, the insert shows behind the receiver's picture but in
    // front of the span.
    site.parts.brokenThroatInsertRenderer = Art::AddScaledSprite(
        site.parts.fixedReceiverVisualRoot.Get(), "V9 Broken Yellow Throat Insert",
        site.artwork.brokenThroatInsertArtwork, {}, ReceiverSize, LaneSite::ReceiverSortingOrder - 1);
    // Start and end are both 0 because the span is already full length and in place. This needs
    // CreateSpan to have run, and it hides frame, belt and lower turn together.
    site.InstallBridge(*site.parts.completeSpanVisualRoot, 0, 0);
    site.CreateToolbox();
}

} // namespace ostravel
