/*
 * Builds a lane around one tall picture that reaches past both the dock and the receiver. An
 * ordinary lane shows it whole; a maintenance lane gets it in two sections, the lower one under a
 * bridge object that can be revealed later. Lights and the docking collar are laid over either
 * form. The renderers that later code recolours or animates are stored in the site's parts or
 * registered with its colours on the way.
 */
#include "hall/lane/AssemblyTier.h"

#include "foundation/art/MissingArt.h"
#include "foundation/art/ProductionArtSpriteLibrary.h"
#include "hall/ShapeLayer.h"

namespace ostravel {
namespace {

using namespace shapes;
using Art = ProductionArtSpriteLibrary;

constexpr float ProductionAssemblyWidth = 1.5f;
constexpr float YellowDeployableFraction = 0.49f; // of the picture, from its lower edge
constexpr float Bottom = -0.58f;                  // the picture's lower edge, from the dock
constexpr float Overhang = 0.64f;                 // its upper edge, from the receiver

// The y given is that of the picture's pivot: the middle for a whole picture, the cut edge for
// either section.
SpriteRenderer* AddSection(SceneObject& parent, std::string name, SpriteRef picture, float y, float height) {
    return Art::AddScaledSprite(&parent, std::move(name), std::move(picture), Up * y, {ProductionAssemblyWidth, height},
                                LaneSite::DockSortingOrder);
}

void CreateWholeAssembly(const LaneSite& site) {
    const float top = site.length + Overhang;
    // A lane 5 long has its top at 5.64, so the picture is 6.22 high and centred at 2.53.
    SpriteRenderer* whole = AddSection(site.VisualRoot(), site.Named("V2 Conveyor Assembly"),
                                       site.artwork.assemblyArtwork, (Bottom + top) / 2, top - Bottom);
    // White in both states leaves the painted colours as they are.
    site.parts.colors.RegisterCustomColoredPart(whole, Color::White, Color::White);
}

/// The picture is cut in two: the receiver stays, and the rest hangs from it once the lane is repaired.
void CreateDeployableYellowAssembly(const LaneSite& site) {
    const SpriteRef& picture = site.artwork.assemblyArtwork;
    // Both pivots lie on the cut: the lower edge of this section and the upper edge of the other.
    // The lower one can then be scaled in y without its joint to the receiver moving.
    const SpriteRef upper =
        Art::CreateVerticalSection(picture, YellowDeployableFraction, 1, {0.5f, 0}, "Yellow Fixed Receiver Section");
    const SpriteRef lower =
        Art::CreateVerticalSection(picture, 0, YellowDeployableFraction, {0.5f, 1}, "Yellow Deployable Lane Section");
    const float top = site.length + Overhang;
    // The cut in lane coordinates has to use the same fraction as the sections, or they would gap
    // or overlap. For a lane 5 long it is -0.58 + 0.49 * 6.22, about 2.47.
    const float split = Lerp(Bottom, top, YellowDeployableFraction);

    SpriteRenderer* fixed =
        AddSection(site.VisualRoot(), "V2 Conveyor Fixed Receiver Yellow", upper, split, top - split);
    // The bridge sits on the cut and its artwork at y 0 within it, so scaling the bridge from 0 to
    // 1 unrolls the section downward.
    SceneObject& bridge = CreateAnchor(site.VisualRoot(), "V2 Yellow Deployable Full Lane", {0, split});
    SpriteRenderer* deployable = AddSection(bridge, "V2 Yellow Deployable Lane Artwork", lower, 0, split - Bottom);
    for (SpriteRenderer* section : {fixed, deployable})
        site.parts.colors.RegisterCustomColoredPart(section, Color::White, {0.78f, 0.78f, 0.78f});
    // Passes the bridge's upper end first and its lower end second.
    site.InstallBridge(bridge, split, Bottom);
}

void CreateLights(const LaneSite& site) {
    LaneParts& parts = site.parts;
    const Color color = parts.colors.LaneColor();
    const float length = site.length;
    // For a lane 5 long the glow is 3.9 high and centred at 2.15, so it fades out before either
    // end. It is kept in the parts because the alarm pulse tints it.
    parts.laneGlow =
        AddLayer(site.VisualRoot(),
                 {153, "V2 Selective Lane Glow", SoftCircle(), color, {0, 0.43f * length}, {1.26f, 0.78f * length}});
    parts.colors.RegisterCustomColoredPart(parts.laneGlow, color.WithAlpha(0.13f), {0.38f, 0.42f, 0.46f, 0.026f});
    // A lane that does not start operational begins with a muted light.
    const Color light = site.configuration.StartsOperational ? color : RidazorPalette::MutedLight;
    parts.statusLight = AddLayer(
        site.VisualRoot(), {155, "V2 Status Light Accent", SoftCircle(), light, {0, length + 0.76f}, {0.34f, 0.18f}});
}

void CreatePlatformInterfaceConnector(const LaneSite& site) {
    LaneParts& parts = site.parts;
    SceneObject& root = site.VisualRoot();
    parts.platformInterfaceConnector =
        Art::AddScaledSprite(&root, site.Named("Compact Platform Docking Collar"), Art::LoadPlatformDockConnector(),
                             {0, -0.72f, 0}, {1.4f, 1.55f}, 155);
    // Leaving here also skips the colour key and the join anchors, which would have no collar to
    // sit on.
    if (!parts.platformInterfaceConnector)
        return MissingArt::Report("Platform picture", Art::PlatformDockConnectorV3ResourcePath,
                                  "a lane without its docking collar");

    SpriteRenderer& key = AddLayer(root, {156,
                                          "Compact Docking Collar Color Key",
                                          Rounded(0.26f),
                                          parts.colors.LaneColor(),
                                          {0, -1.18f},
                                          {0.52f, 0.06f}});
    parts.colors.RegisterColoredPart(key, 0.1f, 0.62f);
    SceneObject& joins = root.CreateChild("Compact Collar Visible Geometry");
    CreateAnchor(joins, "Conveyor Opaque Join", {0, -0.36f});
    CreateAnchor(joins, "Platform Opaque Join", {0, -1.35f});
}

} // namespace

// The toolbox belongs to a maintenance lane alone, the one with a section still to be put in
// place.
void CreateV2ProductionAssembly(const LaneSite& site) {
    const bool maintenance = site.configuration.IsMaintenanceLane();
    if (maintenance)
        CreateDeployableYellowAssembly(site);
    else
        CreateWholeAssembly(site);
    CreateLights(site);
    CreatePlatformInterfaceConnector(site);
    if (maintenance) site.CreateToolbox();
}

} // namespace ostravel
