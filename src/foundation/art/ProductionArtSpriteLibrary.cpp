/*
 * Finds the game's packaged pictures by path and makes sprites and scene objects from them. The
 * Load methods differ in the generation of art they ask for: V9 and V2 have conveyor parts by
 * colour, V4 has common ones. AddScaledSprite and SetWorldSize fit a sprite to a wanted size, and
 * two Create methods derive new sprites from the texture of an existing one. The one state kept
 * here is the belt material, made on first use and held until ResetRuntimeSprites.
 */
#include "foundation/art/ProductionArtSpriteLibrary.h"

#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"

#include <fmt/format.h>

namespace ostravel {
namespace {

constexpr auto ConveyorV2ResourceRoot = "ProductionArt/V2/Conveyors/";
constexpr auto ConveyorV4ResourceRoot = "ProductionArt/V4/Conveyors/";
constexpr auto ConveyorV9ResourceRoot = "ProductionArt/V9/Machine/Conveyors/";
constexpr auto PurpleConveyorV10ResourceRoot = "ProductionArt/V10/Machine/Conveyors/Purple/";

constexpr auto YellowServicePointV9ResourcePath = "ProductionArt/V9/Machine/Service/QXR_YellowServicePoint_OpenCase_v9";
constexpr auto ToolboxServicePadV3ResourcePath = "ProductionArt/V3/Integration/QXR_ToolboxServicePad_v3";
constexpr auto BeltResourcePath = "ProductionArt/Conveyors/ConveyorBeltSegment_Neutral_v1";
constexpr auto ReceiverResourcePath = "ProductionArt/Conveyors/ConveyorReceiver_Neutral_v1";
constexpr auto DockResourcePath = "ProductionArt/Conveyors/ConveyorDock_Neutral_v1";

// Shared by the callers of LoadV9BeltMaterial, so a property changed through one of them changes
// for the others too.
MaterialRef v9BeltMaterial;

/// The newest art of a lane part: V9 by colour, and V10 for the fourth lane, which that art calls Purple.
std::string NewestLanePartPath(BagColorId color, std::string v9Path, std::string purpleV10Path) {
    return color == BagColorId::Red ? purpleV10Path : v9Path;
}

MaterialRef CreateBeltMaterial() {
    // A copy is handed on, so that the name set later does not go to the packaged material.
    if (const MaterialRef packaged = Material::Load("Prototype3D/Rendering/GameFeelMovingBelt_v1"))
        return packaged->Copy();
    // Without the packaged material a plain one is made from the shader; without the shader too,
    // the result is null.
    const ShaderRef shader = Shader::Find("Velloran/V8BeltRepeat");
    return shader ? Material::Create(shader) : nullptr;
}

} // namespace

SpriteRef ProductionArtSpriteLibrary::LoadBackdrop() {
    return Sprite::Load(BackdropResourcePath);
}

SpriteRef ProductionArtSpriteLibrary::LoadPlatformRearDeck() {
    return Sprite::Load(PlatformBackShellV9ResourcePath);
}

SpriteRef ProductionArtSpriteLibrary::LoadPlatformFrontRim() {
    return Sprite::Load(PlatformFrontRimV9ResourcePath);
}

SpriteRef ProductionArtSpriteLibrary::LoadReceiverServicePlinthV9() {
    return Sprite::Load(ReceiverServicePlinthV9ResourcePath);
}

// The toolbox is drawn with the art of the yellow service point; the pad beneath its name in V3
// has its own method, LoadToolboxServicePad.
SpriteRef ProductionArtSpriteLibrary::LoadMaintenanceToolbox() {
    return Sprite::Load(YellowServicePointV9ResourcePath);
}

SpriteRef ProductionArtSpriteLibrary::LoadServiceBaggageCart() {
    return Sprite::Load(ServiceBaggageCartV3ResourcePath);
}

// Blue gives "ProductionArt/V9/Machine/Conveyors/Blue/QXR_ConveyorReceiver_Blue_v9". Red gives
// "ProductionArt/V10/Machine/Conveyors/Purple/QXR_ConveyorReceiver_Purple_v10", so the path is not
// always one of V9.
std::string ProductionArtSpriteLibrary::ConveyorReceiverV9ResourcePath(BagColorId color) {
    return NewestLanePartPath(color,
                              fmt::format("{0}{1}/QXR_ConveyorReceiver_{1}_v9", ConveyorV9ResourceRoot, NameOf(color)),
                              fmt::format("{}QXR_ConveyorReceiver_Purple_v10", PurpleConveyorV10ResourceRoot));
}

// Follows the same rule as the receiver, but both generations name this part "SpanFrameExtended",
// unlike the V4 art.
std::string ProductionArtSpriteLibrary::ConveyorSpanFrameV9ResourcePath(BagColorId color) {
    return NewestLanePartPath(
        color, fmt::format("{0}{1}/QXR_ConveyorSpanFrameExtended_{1}_v9", ConveyorV9ResourceRoot, NameOf(color)),
        fmt::format("{}QXR_ConveyorSpanFrameExtended_Purple_v10", PurpleConveyorV10ResourceRoot));
}

std::string ProductionArtSpriteLibrary::ConveyorLowerTurnV9ResourcePath(BagColorId color) {
    return NewestLanePartPath(color,
                              fmt::format("{0}{1}/QXR_ConveyorLowerTurn_{1}_v9", ConveyorV9ResourceRoot, NameOf(color)),
                              fmt::format("{}QXR_ConveyorLowerTurn_Purple_v10", PurpleConveyorV10ResourceRoot));
}

SpriteRef ProductionArtSpriteLibrary::LoadConveyorReceiverV9(BagColorId color) {
    return Sprite::Load(ConveyorReceiverV9ResourcePath(color));
}

SpriteRef ProductionArtSpriteLibrary::LoadConveyorSpanFrameV9(BagColorId color) {
    return Sprite::Load(ConveyorSpanFrameV9ResourcePath(color));
}

SpriteRef ProductionArtSpriteLibrary::LoadConveyorLowerTurnV9(BagColorId color) {
    return Sprite::Load(ConveyorLowerTurnV9ResourcePath(color));
}

// One surface serves the four lanes, so it takes no colour, unlike the V9 frame, receiver and
// lower turn.
SpriteRef ProductionArtSpriteLibrary::LoadConveyorBeltSurfaceV9() {
    return Sprite::Load(ConveyorBeltSurfaceV9ResourcePath);
}

SpriteRef ProductionArtSpriteLibrary::LoadYellowBrokenThroatInsertV9() {
    return Sprite::Load(YellowBrokenThroatInsertV9ResourcePath);
}

// The V4 parts are common to the lanes; a caller that needs a lane's colour has to add it by other
// means, such as the colour of the renderer.
SpriteRef ProductionArtSpriteLibrary::LoadConveyorReceiverV4() {
    return Sprite::Load(fmt::format("{}QXR_ConveyorReceiver_Common_v4", ConveyorV4ResourceRoot));
}

SpriteRef ProductionArtSpriteLibrary::LoadConveyorSpanFrameV4() {
    return Sprite::Load(fmt::format("{}QXR_ConveyorSpanFrame_Common_v4", ConveyorV4ResourceRoot));
}

SpriteRef ProductionArtSpriteLibrary::LoadConveyorBeltSurfaceV4() {
    return Sprite::Load(fmt::format("{}QXR_ConveyorBeltSurface_Common_v4", ConveyorV4ResourceRoot));
}

SpriteRef ProductionArtSpriteLibrary::LoadConveyorLowerTurnV4() {
    return Sprite::Load(fmt::format("{}QXR_ConveyorLowerTurn_Common_v4", ConveyorV4ResourceRoot));
}

SpriteRef ProductionArtSpriteLibrary::LoadPlatformDockConnector() {
    return Sprite::Load(PlatformDockConnectorV3ResourcePath);
}

SpriteRef ProductionArtSpriteLibrary::LoadPlatformShoulderLeft() {
    return Sprite::Load(PlatformShoulderLeftV3ResourcePath);
}

SpriteRef ProductionArtSpriteLibrary::LoadToolboxServicePad() {
    return Sprite::Load(ToolboxServicePadV3ResourcePath);
}

// The V2 files carry the name from NameOf, so Red asks for "QXR_ConveyorAssembly_Red_v2" and not
// for a purple one.
SpriteRef ProductionArtSpriteLibrary::LoadConveyorAssembly(BagColorId color, bool /*broken*/) {
    return Sprite::Load(fmt::format("{}QXR_ConveyorAssembly_{}_v2", ConveyorV2ResourceRoot, NameOf(color)));
}

SpriteRef ProductionArtSpriteLibrary::LoadYellowRepairBridge() {
    return Sprite::Load(fmt::format("{}QXR_ConveyorBridge_Yellow_Repaired_v2", ConveyorV2ResourceRoot));
}

SpriteRef ProductionArtSpriteLibrary::LoadBelt() {
    return Sprite::Load(BeltResourcePath);
}

SpriteRef ProductionArtSpriteLibrary::LoadReceiver() {
    return Sprite::Load(ReceiverResourcePath);
}

SpriteRef ProductionArtSpriteLibrary::LoadDock() {
    return Sprite::Load(DockResourcePath);
}

MaterialRef ProductionArtSpriteLibrary::LoadV9BeltMaterial() {
    // Only a material that was made is kept. After a failure the next call tries again, so callers
    // must be ready for null.
    if (v9BeltMaterial) return v9BeltMaterial;
    v9BeltMaterial = CreateBeltMaterial();
    if (v9BeltMaterial) v9BeltMaterial->SetName("QXR V9 Shared Moving Belt Material");
    return v9BeltMaterial;
}

// Adds a child to the parent with a renderer scaled to worldSize. The scene object holds the
// renderer, so the pointer returned is not the caller's to delete.
SpriteRenderer* ProductionArtSpriteLibrary::AddScaledSprite(SceneObject* parent, std::string objectName,
                                                            SpriteRef sprite, Vec3 localPosition, Vec2 worldSize,
                                                            int sortingOrder, Color color) {
    // Checked before the child is created, so that a missing sprite leaves no empty object in the
    // scene.
    if (!parent || !sprite) return nullptr;
    SceneObject& object = parent->CreateChild(std::move(objectName));
    object.SetLocalPosition(localPosition);
    auto& renderer = object.Add<SpriteRenderer>(std::move(sprite), color, sortingOrder);
    SetWorldSize(&renderer, worldSize);
    return &renderer;
}

// Sets the local scale from the sprite's own size, so repeated calls replace the scale and do not
// multiply it. A sprite must be set first. The parents' scale is not taken into account: the size
// comes out as given where that is 1.
void ProductionArtSpriteLibrary::SetWorldSize(SpriteRenderer* renderer, Vec2 worldSize) {
    if (!renderer || !renderer->GetSprite()) return;
    const Vec2 ownSize = renderer->GetSprite()->LocalBounds().Size();
    // A sprite of 2 by 4 units shown at 1 by 1 gets the scale (0.5, 0.25, 1), so its proportions
    // may change. The lower bound of 0.001 keeps an empty side from dividing by zero.
    renderer->Object().SetLocalScale(Vec3(worldSize / glm::max(ownSize, 0.001f), 1));
}

// Cuts a horizontal band out of the source, with heights given as shares from 0 at its bottom to 1
// at its top. The new sprite uses the same texture and pixels per unit, so it keeps the source's
// scale.
SpriteRef ProductionArtSpriteLibrary::CreateVerticalSection(const SpriteRef& source, float normalizedBottom,
                                                            float normalizedTop, Vec2 pivot, std::string sectionName) {
    const float bottom = Clamp01(normalizedBottom);
    const float top = Clamp01(normalizedTop);
    // Tested after clamping, so a band wholly outside the source, such as 1.2 to 1.5, becomes 1 to
    // 1 and gives null.
    if (!source || bottom >= top) return nullptr;
    const Rect whole = source->PixelRect();
    // Measured within the source's own rect, which may be just a part of the texture: for a rect
    // at y 20 and 100 high, 0.25 to 0.75 gives y 45 and a height of 50.
    const Rect band{whole.x, whole.y + bottom * whole.height, whole.width, (top - bottom) * whole.height};
    return Sprite::Create(std::move(sectionName), source->GetTexture(),
                          {.rect = band, .pivot = pivot, .pixelsPerUnit = source->PixelsPerUnit()});
}

// Passes neither rect nor pivot on, so the source's own crop is dropped and Sprite::Create's
// defaults apply.
SpriteRef ProductionArtSpriteLibrary::CreateFullTextureSprite(const SpriteRef& source, std::string spriteName) {
    if (!source || !source->GetTexture()) return nullptr;
    return Sprite::Create(std::move(spriteName), source->GetTexture(), {.pixelsPerUnit = source->PixelsPerUnit()});
}

void ProductionArtSpriteLibrary::ResetRuntimeSprites() {
    // The next LoadV9BeltMaterial makes a new material.
    v9BeltMaterial = nullptr;
}

} // namespace ostravel
