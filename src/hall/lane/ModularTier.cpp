/*
 * Assembles a lane from separate modules placed along its y: a coupler at 0, belt segments, and a
 * receiver at the lane's length. The coupler and the receiver each choose between the neutral
 * pictures and layered shapes by the same test, so a lane never mixes the two. Parts that show
 * whether the lane works are registered with its colours on the way, and a maintenance lane also
 * gets a gap, a hidden bridge and a toolbox.
 */
#include "hall/lane/ModularTier.h"

#include "foundation/art/ProductionArtSpriteLibrary.h"
#include "hall/ConveyorLayout.h"
#include "hall/ShapeLayer.h"
#include "hall/lane/BeltSegment.h"

namespace ostravel {
namespace {

using namespace shapes;
using Art = ProductionArtSpriteLibrary;

constexpr Vec2 ReceiverSize{ConveyorLayout::ReceiverEnvelopeWidth, ConveyorLayout::ReceiverEnvelopeHeight};
constexpr float BeltStart = 0.18f;    // from the dock
// The belt ends inside the receiver: the shape housing is 1.12 high and reaches 0.56 down from the
// lane's end, so 0.08 of the belt overlaps it.
constexpr float BeltEndInset = 0.48f; // from the receiver

void CreateProductionDockingPort(const LaneSite& site) {
    LaneColors& colors = site.parts.colors;
    SceneObject& holder = CreateAnchor(site.VisualRoot(), "Docking Coupler", {0, 0.12f});
    // The picture is neutral, so it gets only a light wash; the key below carries the full lane
    // colour.
    colors.RegisterProductionPart(Art::AddScaledSprite(&holder, "Production Dock Artwork", site.artwork.dockArtwork,
                                                       {0, -0.82f, 0}, {1.3f, 1.55f}, LaneSite::DockSortingOrder));
    // Order 155 puts the key just over the dock picture at 154.
    const ShapeLayer key{155, "Coupler Color Key", Rounded(0.3f), colors.LaneColor(), {0, -0.28f}, {0.34f, 0.045f}};
    colors.RegisterColoredPart(AddLayer(holder, key), 0.1f, 0.62f);
}

void CreateDockingPort(const LaneSite& site) {
    if (site.artwork.UsesLegacyProductionParts()) return CreateProductionDockingPort(site);

    LaneColors& colors = site.parts.colors;
    SceneObject& holder = CreateAnchor(site.VisualRoot(), "Docking Coupler", {0, 0.08f});
    // The leading number decides what covers what, so a new layer needs a number that fits between
    // its neighbours.
    const std::initializer_list<ShapeLayer> layers{
        {152, "Coupler Shadow", Rounded(0.16f), Hex("091017"), {0.04f, -0.04f}, {1.28f, 0.64f}},
        {154, "Coupler Outer Housing", Rounded(0.16f), Hex("425660"), {0, 0}, {1.18f, 0.56f}},
        {155, "Coupler Rubber Seal", Rounded(0.18f), Hex("111920"), {0, 0.03f}, {0.92f, 0.34f}},
        {156, "Coupler Inner Throat", Rounded(0.2f), Hex("223039"), {0, 0.08f}, {0.7f, 0.18f}},
        {157, "Coupler Color Key", Rounded(0.22f), colors.LaneColor(), {0, -0.22f}, {0.46f, 0.06f}},
        {158, "Coupler Lock Bolt", Circle(), Hex("8A979D"), {-0.46f, -0.11f}, {0.095f, 0.095f}},
        {158, "Coupler Lock Bolt", Circle(), Hex("8A979D"), {0.46f, -0.11f}, {0.095f, 0.095f}},
    };
    AddLayers(holder, layers);
    // The layer is found again by its name, which must match the list above and be unique within
    // the holder. The two bolts can share a name because nothing looks them up.
    colors.RegisterColoredPart(holder.Find("Coupler Color Key")->Get<SpriteRenderer>(), 0.12f, 0.62f);
}

/// The belt has a gap, over which a repair grows the bridge.
void CreateBrokenBelt(const LaneSite& site) {
    // The gap is 0.78 long. The upper belt begins at 1.24 and ends 0.48 before the receiver, so
    // the lane has to be longer than 1.72 for that belt to have any length.
    constexpr float GapStart = 0.46f, GapEnd = 1.24f;
    CreateBeltSegment(site, {"Maintenance Dock Stub", BeltStart, GapStart, false});
    CreateBeltSegment(site, {"Maintenance Belt", GapEnd, site.length - BeltEndInset});
    // The bridge starts as a sliver 0.01 long at the lower edge of the gap, which leaves it room
    // to grow towards the upper edge.
    SceneObject& bridge = CreateBeltSegment(site, {"Repair Bridge", GapStart, GapStart + 0.01f, false, false});
    bridge.SetLocalPosition(Up * GapStart);
    // This also creates the two anchors that are looked up by name below, so it must come before
    // the reordering.
    site.InstallBridge(bridge, GapStart, GapEnd);

    // The lane's children then list its anchors in order from the dock to the receiver.
    const auto& children = site.lane.Children();
    // The lane must already have its docking anchor. If that is child 2, the bridge's anchors
    // become children 3 and 4; they are moved start first, so that the start comes directly after
    // the dock.
    std::size_t index = std::ranges::find(children, "Docking Anchor", &SceneObject::Name) - children.begin();
    for (const char* name : {"Repair Bridge Start Anchor", "Repair Bridge End Anchor"})
        site.lane.Find(name)->SetSiblingIndex(++index);
}

/// Until the lane's own colours are applied.
Color StatusLightColor(const LaneSite& site) {
    return site.configuration.StartsOperational ? RidazorPalette::WarmLight : RidazorPalette::MutedLight;
}

void AddReceiverMarkers(const LaneSite& site, SceneObject& holder, float y, float spacing, float diameter, int order) {
    RuntimeShapeFactory::AddMarkerDots(CreateAnchor(holder, "Receiver Markers", {0, y}), site.configuration.Color, {},
                                       spacing, diameter, order, Hex("F0F4F2"));
}

void CreateProductionReceiver(const LaneSite& site, SceneObject& holder) {
    LaneColors& colors = site.parts.colors;
    colors.RegisterProductionPart(Art::AddScaledSprite(&holder, "Production Receiver Artwork",
                                                       site.artwork.receiverArtwork, {0, 0.05f, 0}, ReceiverSize,
                                                       LaneSite::ReceiverSortingOrder));
    // Band and light use orders 159 and 160 to stay above the receiver picture at 158.
    const ShapeLayer band{159, "Receiver Color Band", Rounded(0.22f), colors.LaneColor(), {0, -0.05f}, {0.92f, 0.105f}};
    colors.RegisterColoredPart(AddLayer(holder, band), 0.06f, 0.64f);
    // The light is handed out through the parts and not registered with the lane's colours, so
    // LaneColors::Apply leaves it alone.
    site.parts.statusLight =
        AddLayer(holder, {160, "Status Light", Circle(), StatusLightColor(site), {0.48f, 0.12f}, {0.15f, 0.15f}});
    AddReceiverMarkers(site, holder, 0.13f, 0.13f, 0.068f, 160);
}

void CreateReceiver(const LaneSite& site) {
    // The layers are placed relative to this holder, so a negative y lies towards the dock.
    SceneObject& holder = CreateAnchor(site.VisualRoot(), "Receiver Module", {0, site.length});
    if (site.artwork.UsesLegacyProductionParts()) return CreateProductionReceiver(site, holder);

    LaneColors& colors = site.parts.colors;
    const Color bevel{0.72f, 0.8f, 0.82f, 0.28f};
    // List order is not drawing order: the receiver's shadow (156) is listed after the plinth
    // (157) but lies under it.
    const std::initializer_list<ShapeLayer> layers{
        {155, "Receiver Mount Shadow", Rounded(0.18f), Hex("0A1117"), {0.05f, -0.53f}, {1.26f, 0.44f}},
        {157, "Receiver Mounting Plinth", Rounded(0.18f), Hex("364852"), {0, -0.49f}, {1.18f, 0.39f}},
        {156, "Receiver Shadow", Rounded(0.18f), Hex("091017"), {0.06f, -0.07f}, ReceiverSize},
        {158, "Receiver Outer Housing", Rounded(0.18f), Hex("4A5E68"), {0, 0}, {1.52f, 1.12f}},
        {159, "Receiver Face", Rounded(0.16f), Hex("2B3B44"), {0, 0.01f}, {1.33f, 0.92f}},
        {160, "Receiver Side Bevel", Rounded(0.22f), bevel, {-0.59f, 0.01f}, {0.045f, 0.74f}},
        {160, "Receiver Side Bevel", Rounded(0.22f), bevel, {0.59f, 0.01f}, {0.045f, 0.74f}},
        {161, "Receiver Intake", Rounded(0.16f), Hex("0D151D"), {0, -0.31f}, {0.94f, 0.22f}},
        {162, "Receiver Intake Roller", Rounded(0.24f), Hex("75838A"), {0, -0.29f}, {0.72f, 0.045f}},
        {162, "Receiver Color Band", Rounded(0.18f), colors.LaneColor(), {0, 0.12f}, {0.92f, 0.12f}},
        {163, "Receiver Top Edge", Rounded(0.18f), {0.7f, 0.79f, 0.83f, 0.42f}, {0, 0.42f}, {1.12f, 0.055f}},
        {165, "Status Light", Circle(), StatusLightColor(site), {0.48f, 0.29f}, {0.135f, 0.135f}},
    };
    AddLayers(holder, layers);
    // As with the coupler, the band and the light are fetched by name, so renaming either layer
    // means changing its lookup too.
    colors.RegisterColoredPart(holder.Find("Receiver Color Band")->Get<SpriteRenderer>(), 0.1f, 0.6f);
    site.parts.statusLight = holder.Find("Status Light")->Get<SpriteRenderer>();
    AddReceiverMarkers(site, holder, 0.3f, 0.15f, 0.085f, 165);
}

} // namespace

void CreateModularAssembly(const LaneSite& site) {
    CreateDockingPort(site);
    if (site.configuration.IsMaintenanceLane()) {
        CreateBrokenBelt(site);
        site.CreateToolbox();
    } else {
        // On a lane 5 long this belt runs from 0.18 to 4.52. The broken belt covers the same
        // stretch, except for its gap.
        CreateBeltSegment(site, {"Working Belt", BeltStart, site.length - BeltEndInset});
    }
    CreateReceiver(site);
}

} // namespace ostravel
