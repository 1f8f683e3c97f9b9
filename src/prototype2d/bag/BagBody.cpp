/*
 * Builds the sprites of a bag and recolours them as its state changes. Build takes the atlas cell
 * if there is one and otherwise stacks tinted shapes; both ways add the body first, which the idle
 * colour, the brightening and BodyRenderer rely on. Each part keeps its unfaded colour and its
 * relative order, and Paint multiplies in the shared fade, so colour and fade can change in either
 * order without losing each other.
 */
#include "prototype2d/bag/BagBody.h"

#include "foundation/art/RidazorPalette.h"
#include "foundation/art/RuntimeShapeFactory.h"

#include <fmt/format.h>

namespace ostravel {
namespace {

using Palette = RidazorPalette;
using Shapes = RuntimeShapeFactory;

constexpr Color ProductionDragOnlyTint{0.92f, 0.92f, 0.92f, 1};
constexpr Color ProductionBlockedTint{0.82f, 0.82f, 0.82f, 1};
constexpr int FirstLitLayer = 3;

// Back to front. The value is added to the bag's own order: at 100 the body is drawn at 100 and
// the tag's dots at 105, so bags need orders six apart to keep their parts from mixing.
enum PartOrder { BodyOrder, HighlightOrder, DetailOrder, HardwareOrder, TagOrder, MarkerOrder };

// Layer 0 is darkened, layers 1 and 2 keep their colour, and layer 3 and above are lightened.
Color ApplyLayerLight(Color color, int layer) {
    if (layer >= FirstLitLayer) return Palette::Lighten(color, 0.08f);
    return layer == 0 ? Palette::Darken(color, 0.12f) : color;
}

// Brightens by 0.035 a layer: 0.86 at layer 0, 0.93 at layer 2 and full white at layer 4.
Color ApplyLayerTint(int layer) {
    const float grey = Lerp(0.86f, 1.0f, layer * 0.25f);
    return {grey, grey, grey, 1};
}

/// The same hue, paler and darker, in a blue haze.
Color CreateBlockedColor(Color color) {
    // The grey takes the strongest channel, so blending towards it pales the colour without
    // darkening it; Value does that afterwards. Pure red goes from (1, 0, 0) to (1, 0.45, 0.45),
    // then (0.72, 0.32, 0.32), and with the haze to about (0.64, 0.33, 0.36).
    constexpr float Saturation = 0.55f, Value = 0.72f, HazeShare = 0.18f;
    constexpr Vec3 Haze{0.30f, 0.38f, 0.50f};
    const Vec3 grey(std::max({color.r, color.g, color.b}));
    const Vec3 dulled = Lerp(Lerp(grey, Vec3(color.r, color.g, color.b), Saturation) * Value, Haze, HazeShare);
    return {dulled.x, dulled.y, dulled.z, color.a};
}

bool IsSoft(const BagSpawnData& spawn) {
    return spawn.Silhouette == BagSilhouette::SoftBag || spawn.Silhouette == BagSilhouette::Duffel;
}

// The lowest bit drives two choices: a strap or ribs on hard cases, and the place of the tag on
// every shape-built bag.
bool HasOddDecoration(const BagSpawnData& spawn) {
    return (spawn.DecorationVariant & 1) != 0;
}

SpriteRef ShellShape(const BagSpawnData& spawn) {
    if (IsSoft(spawn)) return Shapes::Capsule();
    return Shapes::RoundedRectangle(spawn.Silhouette == BagSilhouette::CompactCase ? 0.28f : 0.18f);
}

} // namespace

// Both colours are set before the branch because the shape parts read them while they are built.
// Parts are appended and never cleared, so this is meant to run once for each body.
void BagBody::Build(SceneObject& bag, const BagSpawnData& spawn) {
    root = bag;
    baseColor = Palette::ForBag(spawn.Color);
    displayBaseColor = ApplyLayerLight(baseColor, spawn.Layer);
    if (SpriteRef sprite = LuggageSpriteLibrary::GetSprite(spawn.Color, spawn.PresentationOwner))
        BuildFromAtlas(std::move(sprite), spawn);
    else
        BuildFromShapes(spawn);
}

void BagBody::SetShown(bool shown) {
    if (SpriteRenderer* body = BodyRenderer()) body->SetEnabled(shown);
}

void BagBody::SetSortingOrder(int order) {
    for (const Part& part : parts)
        if (part.renderer) part.renderer->SetSortingOrder(order + part.relativeOrder);
}

void BagBody::ShowIdle(BagAccess access) {
    if (parts.empty()) return;
    // Overwrites the stored body colour, which also drops any brightening. The other parts keep
    // theirs.
    parts.front().color = GetIdleBodyColor(access);
    Paint(parts.front());
}

// Works on the stored colour, so calls add up, each going a tenth of the way that is left: a
// channel at 0.5 becomes 0.55, then 0.595.
void BagBody::Brighten() {
    if (parts.empty()) return;
    parts.front().color = Lerp(parts.front().color, Color::White, 0.1f);
    Paint(parts.front());
}

void BagBody::SetBodyAlpha(float value) {
    alpha = Clamp01(value);
    for (const Part& part : parts) Paint(part);
}

void BagBody::BuildFromAtlas(SpriteRef sprite, const BagSpawnData& spawn) {
    usesProductionSprite = true;
    hitSize = LuggageSpriteLibrary::GetColliderSize(spawn.PresentationOwner);
    hitOffset = LuggageSpriteLibrary::GetColliderOffset(spawn.PresentationOwner);
    // This tint lasts until the first ShowIdle, which picks the body's colour from the access
    // alone.
    const Color displayTint = ApplyLayerTint(spawn.Layer);
    AddPart("Body", std::move(sprite), displayTint, {}, {1, 1}, BodyOrder);
}

void BagBody::BuildFromShapes(const BagSpawnData& spawn) {
    hitSize = spawn.Silhouette == BagSilhouette::Duffel ? Vec2(0.88f, 0.72f) : Vec2(0.90f, 0.84f);
    const SpriteRef shell = ShellShape(spawn);
    const Color sheen = Color::White.WithAlpha(spawn.Layer >= FirstLitLayer ? 0.11f : 0.055f);
    AddPart("Body", shell, displayBaseColor, {}, {1, 1}, BodyOrder);
    // Reuses the shell's shape, smaller and shifted up and to the left but still inside the unit
    // box, so a rim of the body shows all round.
    AddPart("Soft Highlight", shell, sheen, {-0.025f, 0.055f}, {0.9f, 0.78f}, HighlightOrder);
    AddShellDetail(spawn);
    AddHardware(spawn);
    AddTag(spawn);
}

void BagBody::AddShellDetail(const BagSpawnData& spawn) {
    const Color color = Palette::Darken(baseColor, 0.3f);
    // Softness is tested first, so a soft bag has the same strap whatever its decoration variant.
    if (IsSoft(spawn)) {
        AddPart("Duffel Strap", Shapes::RoundedRectangle(0.16f), color, {}, {0.11f, 0.78f}, DetailOrder);
    } else if (HasOddDecoration(spawn)) {
        AddPart("Center Strap", Shapes::RoundedRectangle(0.14f), color, {}, {0.105f, 0.76f}, DetailOrder);
    } else {
        const SpriteRef rib = Shapes::RoundedRectangle(0.18f);
        AddPart("Shell Rib Left", rib, color, {-0.19f, 0}, {0.055f, 0.68f}, DetailOrder);
        AddPart("Shell Rib Right", rib, color, {0.19f, 0}, {0.055f, 0.68f}, DetailOrder);
    }
}

void BagBody::AddHardware(const BagSpawnData& spawn) {
    const Color color = Palette::Hex("263341");
    const bool duffel = spawn.Silhouette == BagSilhouette::Duffel;
    // The unit box ends at 0.5, so at 0.53 the handle sticks out over the top edge, while a
    // duffel's at 0.37 lies within the box.
    AddPart("Handle", Shapes::RoundedRectangle(0.22f), color, {0, duffel ? 0.37f : 0.53f}, {0.34f, 0.1f},
            HardwareOrder);
    // Only the duffel goes without wheels; a SoftBag shares its capsule shell but still gets them.
    if (duffel) return;
    AddPart("Wheel Left", Shapes::Circle(), color, {-0.29f, -0.48f}, Vec2(0.115f), HardwareOrder);
    AddPart("Wheel Right", Shapes::Circle(), color, {0.29f, -0.48f}, Vec2(0.115f), HardwareOrder);
}

/// Its dots tell the colour to those who cannot see it: one for Blue, up to four for Red.
void BagBody::AddTag(const BagSpawnData& spawn) {
    constexpr float DotSpacing = 0.075f;
    const Vec2 center = HasOddDecoration(spawn) ? Vec2(-0.28f, -0.06f) : Vec2(0.28f, 0.12f);
    AddPart("Baggage Tag", Shapes::RoundedRectangle(0.28f), Palette::Hex("E9F0EF"), center, {0.28f, 0.22f}, TagOrder);

    const int last = static_cast<int>(spawn.Color);
    // The colour's enum value sets the count, and subtracting half of last centres the row. Four
    // dots sit at -0.1125, -0.0375, 0.0375 and 0.1125 and span 0.275 of the tag's 0.28. A fifth
    // colour would need 0.35 and overhang, and reordering the enum would change what the dots
    // mean.
    for (int dot = 0; dot <= last; ++dot)
        AddPart(fmt::format("Tag Marker {}", dot + 1), Shapes::Circle(), Palette::Darken(baseColor, 0.12f),
                center + Vec2((dot - last / 2.0f) * DotSpacing, 0), Vec2(0.05f), MarkerOrder);
}

// The sprite starts at its relative order alone; SetSortingOrder later adds the bag's own.
void BagBody::AddPart(std::string partName, SpriteRef sprite, Color color, Vec2 localPosition, Vec2 localScale,
                      int relativeOrder) {
    SpriteRenderer& renderer = Shapes::AddSprite(*root, std::move(partName), std::move(sprite), color,
                                                 Vec3(localPosition, 0), localScale, relativeOrder);
    parts.push_back({renderer, color, relativeOrder});
}

// Shapes know two looks, with a bag that can only be dragged counted as open. Atlas sprites know
// three: white, a light grey for drag only and a darker one for blocked.
Color BagBody::GetIdleBodyColor(BagAccess access) const {
    if (!usesProductionSprite)
        return access.IsFullyOpen() || access.drag ? baseColor : CreateBlockedColor(displayBaseColor);
    if (access.IsFullyOpen()) return Color::White;
    return access.drag ? ProductionDragOnlyTint : ProductionBlockedTint;
}

// The stored colour is never faded itself, so fading to 0 and back to 1 restores it. A sheen of
// 0.11 at half fade is drawn at 0.055.
void BagBody::Paint(const Part& part) const {
    if (part.renderer) part.renderer->SetColor(part.color.WithAlpha(part.color.a * alpha));
}

} // namespace ostravel
