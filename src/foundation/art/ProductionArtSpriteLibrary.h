#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/render/Assets.h"
#include "foundation/BagColorId.h"

#include <string>
#include <string_view>

namespace ostravel {

class SceneObject;
class SpriteRenderer;

/// Knows where the hall's artwork is packaged. The art comes in generations, of which V9 (with V10 for the fourth
/// lane) is the newest. A loader returns none for what is absent, and its caller falls back to an older generation.
class ProductionArtSpriteLibrary {
public:
    static constexpr std::string_view BackdropResourcePath =
        "ProductionArt/V3/Environment/QXR_NightTerminalBackdrop_BeltFree_v3";

    static SpriteRef LoadBackdrop();
    static SpriteRef LoadPlatformRearDeck();
    static SpriteRef LoadPlatformFrontRim();
    static SpriteRef LoadReceiverServicePlinthV9();
    static SpriteRef LoadMaintenanceToolbox();
    static SpriteRef LoadServiceBaggageCart();

    static SpriteRef LoadConveyorReceiverV9(BagColorId color);
    static SpriteRef LoadConveyorSpanFrameV9(BagColorId color);
    static SpriteRef LoadConveyorLowerTurnV9(BagColorId color);
    static SpriteRef LoadConveyorBeltSurfaceV9();
    static SpriteRef LoadYellowBrokenThroatInsertV9();

    static SpriteRef LoadConveyorReceiverV4();
    static SpriteRef LoadConveyorSpanFrameV4();
    static SpriteRef LoadConveyorBeltSurfaceV4();
    static SpriteRef LoadConveyorLowerTurnV4();

    static SpriteRef LoadPlatformDockConnector();
    static SpriteRef LoadPlatformShoulderLeft();
    static SpriteRef LoadToolboxServicePad();

    /// One picture serves for the working and the broken lane.
    static SpriteRef LoadConveyorAssembly(BagColorId color, bool broken);
    static SpriteRef LoadYellowRepairBridge();

    static SpriteRef LoadBelt();
    static SpriteRef LoadReceiver();
    static SpriteRef LoadDock();

    /// Shared by all belts, which scroll through their renderers' own values. None without its shader.
    static MaterialRef LoadV9BeltMaterial();

    /// Builds nothing and returns none when the parent or the sprite is missing.
    static SpriteRenderer* AddScaledSprite(SceneObject* parent, std::string objectName, SpriteRef sprite,
                                           Vec3 localPosition, Vec2 worldSize, int sortingOrder,
                                           Color color = Color::White);
    /// The size is in the units of the renderer's parent.
    static void SetWorldSize(SpriteRenderer* renderer, Vec2 worldSize);
    /// The band between two fractions of the source's height; none when it is empty.
    static SpriteRef CreateVerticalSection(const SpriteRef& source, float normalizedBottom, float normalizedTop,
                                           Vec2 pivot, std::string sectionName);
    static SpriteRef CreateFullTextureSprite(const SpriteRef& source, std::string spriteName);

    /// A start-up hook.
    static void ResetRuntimeSprites();
};

} // namespace ostravel
