/*
 * Builds one stretch of belt around a holder at its middle, either from a picture with flow
 * markers or from layered shapes with rollers. Pieces that move are handed to the lane's
 * BeltMotion, and tinted ones are registered with the lane's colours. SetSegmentLength later finds
 * the parts again by name, so the names given here decide what stretches.
 */
#include "hall/lane/BeltSegment.h"

#include "foundation/art/ProductionArtSpriteLibrary.h"
#include "hall/ShapeLayer.h"

#include <fmt/format.h>

#include <algorithm>

namespace ostravel {
namespace {

using namespace shapes;
using Rollers = std::vector<Handle<SceneObject>>;

constexpr float BeltWidth = 1.02f; // from rail to rail
constexpr float ProductionBeltWidth = 1.12f;
// Keeps sizes above zero when the ends coincide or are reversed.
constexpr float ShortestSegment = 0.01f;
// Also the spacing from which the number of rollers is worked out.
constexpr float RollerPitch = 0.4f; // a shorter segment never moves
// SetSegmentLength compares against this name to find the picture.
constexpr auto BeltPictureName = "Production Belt Artwork";

/// The y of one of `count` things that share a centred length evenly.
float Spread(int index, int count, float length) {
    // Each thing sits in the middle of its share: four over a length of 4 stand at -1.5, -0.5, 0.5
    // and 1.5.
    return length * ((index + 0.5f) / count - 0.5f);
}

void PopulateProductionBeltSegment(const LaneSite& site, SceneObject& holder, float length) {
    site.parts.colors.RegisterProductionPart(
        ProductionArtSpriteLibrary::AddScaledSprite(&holder, BeltPictureName, site.artwork.beltArtwork, {},
                                                    {ProductionBeltWidth, length}, LaneSite::BeltSortingOrder));
}

// Returns the markers so that they can run as a roller track. Their names hold none of the
// stretching words, so they keep their thickness when the segment is resized.
Rollers AddFlowMarkers(LaneColors& colors, SceneObject& holder, float length, bool lit) {
    constexpr int Count = 4;
    const Color color = colors.LaneColor().WithAlpha(lit ? 0.34f : 0.14f);
    Rollers markers;
    for (int i = 0; i < Count; ++i) {
        const Vec2 position{0, Spread(i, Count, 0.84f * length)};
        SpriteRenderer& marker = AddLayer(
            holder,
            {149, fmt::format("Flow Marker {}", i + 1), Rounded(0.3f), color, position, {0.5376f, 0.03f}, 0, -0.01f});
        colors.RegisterCustomColoredPart(marker, color, color.WithAlpha(0.08f));
        markers.push_back(marker.Object());
    }
    return markers;
}

// The word Rail in both names makes the two layers stretch with the belt.
void AddRail(SceneObject& holder, const std::string& side, float x, float length) {
    const std::initializer_list<ShapeLayer> layers{
        {153, side + " Rail Shadow", Rounded(0.18f), Hex("131C23"), {x, -0.02f}, {0.14f, length + 0.02f}},
        {154, side + " Rail Highlight", Rounded(0.18f), Hex("6B7B83"), {x - 0.018f, 0.01f}, {0.055f, 0.97f * length}},
    };
    AddLayers(holder, layers);
}

// The sorting orders stack the shadow, base, recess, surface and guides from 146 to 151, with
// rollers at 152 and rails above them. Each layer from the shadow to the surface is narrower than
// the one beneath, which leaves a border of it in view.
void AddBed(LaneColors& colors, SceneObject& holder, float length, bool lit) {
    const std::initializer_list<ShapeLayer> layers{
        {146, "Belt Shadow", Rounded(0.12f), Hex("091017"), {0.04f, -0.05f}, {1.22f, length + 0.16f}},
        {148, "Belt Base", Rounded(0.12f), RidazorPalette::BeltBase, {0, 0}, {ProductionBeltWidth, length}},
        {149, "Belt Recess", Rounded(0.1f), Hex("101820"), {0, 0}, {0.8058f, 0.985f * length}},
    };
    AddLayers(holder, layers);

    const Color color = colors.LaneColor();
    const ShapeLayer surface{150,   "Colored Belt Surface", Rounded(0.09f), color, {0, 0}, {0.6834f, 0.97f * length}, 0,
                             -0.01f};
    colors.RegisterColoredPart(AddLayer(holder, surface), lit ? 0.52f : 0.68f, 0.76f);
    // The guides run in the strip between the surface's edge at 0.3417 and the recess's edge at
    // about 0.403.
    for (const float x : {-0.3672f, 0.3672f}) {
        const ShapeLayer guide{151,   "Lane Edge Guide", Rounded(0.24f), color, {x, 0}, {0.035f, 0.93f * length}, 0,
                               -0.02f};
        colors.RegisterColoredPart(AddLayer(holder, guide), lit ? 0.16f : 0.58f, 0.72f);
    }
    AddRail(holder, "Left", -BeltWidth / 2, length);
    AddRail(holder, "Right", BeltWidth / 2, length);
}

Rollers AddRollers(SceneObject& holder, float length, bool lit) {
    // A length of 3 gives 7 rollers. Two is the least, even for a segment too short to move.
    const int count = std::max(2, FloorToInt(length / RollerPitch));
    const Color steel{0.62f, 0.72f, 0.76f, lit ? 0.32f : 0.12f};
    Rollers rollers;
    for (int i = 0; i < count; ++i) {
        const Vec2 position{0, Spread(i, count, 0.88f * length)};
        const ShapeLayer roller{
            152, fmt::format("Roller {}", i + 1), Rounded(0.25f), steel, position, {0.612f, 0.055f}, 0, -0.03f};
        rollers.push_back(AddLayer(holder, roller).Object());
    }
    return rollers;
}

// The match is case-sensitive and by part of the name: "Left Rail Highlight" stretches, while
// "Roller 3" and "Lane Edge Guide" do not.
bool StretchesWithBelt(std::string_view name) {
    constexpr std::array Words{"Belt", "Rail", "Shadow", "Recess"};
    return std::ranges::any_of(Words, [&](const char* word) { return name.find(word) != name.npos; });
}

} // namespace

SceneObject& CreateBeltSegment(const LaneSite& site, const BeltSegment& segment) {
    SceneObject& holder = CreateAnchor(site.VisualRoot(), segment.name, {0, (segment.startY + segment.endY) / 2});
    const float length = std::max(segment.endY - segment.startY, ShortestSegment);
    // A segment 0.3 long stays still even when it is marked as animated.
    const bool moves = segment.animated && length >= RollerPitch;

    Rollers rollers;
    if (site.artwork.UsesLegacyProductionParts()) {
        PopulateProductionBeltSegment(site, holder, length);
        // Flow markers exist to show motion, so a still segment has none. Rollers are part of the
        // drawn belt and are made either way.
        if (moves) rollers = AddFlowMarkers(site.parts.colors, holder, length, segment.lit);
    } else {
        AddBed(site.parts.colors, holder, length, segment.lit);
        rollers = AddRollers(holder, length, segment.lit);
    }
    // The track takes the clamped length, the same one by which the parts were sized.
    if (moves) site.parts.motion.AddRollerTrack(std::move(rollers), length);
    return holder;
}

void SetSegmentLength(const SceneObject& holder, float length) {
    // A growing segment starts from almost nothing, and this keeps its parts from collapsing to
    // zero.
    length = std::max(length, ShortestSegment);
    for (SpriteRenderer* renderer : holder.GetAllInTree<SpriteRenderer>()) {
        SceneObject& part = renderer->Object();
        // The picture is fitted to a width and length. Shapes take the length as their y scale and
        // keep their x scale, so they do not widen.
        if (part.Name() == BeltPictureName)
            ProductionArtSpriteLibrary::SetWorldSize(renderer, {ProductionBeltWidth, length});
        else if (StretchesWithBelt(part.Name()))
            part.SetLocalScale({part.LocalScale().x, length, 1});
    }
}

} // namespace ostravel
