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
    // Where the pictures lie whose callers say so when they are missing.
    static constexpr std::string_view PlatformBackShellV9ResourcePath =
        "ProductionArt/V9/Machine/Platform/QXR_SortingPlatform_BackShell_v9";
    static constexpr std::string_view PlatformFrontRimV9ResourcePath =
        "ProductionArt/V9/Machine/Platform/QXR_SortingPlatform_FrontRim_v9";
    static constexpr std::string_view ReceiverServicePlinthV9ResourcePath =
        "ProductionArt/V9/Machine/Platform/QXR_ReceiverServicePlinth_Grounded_v9";
    static constexpr std::string_view ConveyorBeltSurfaceV9ResourcePath =
        "ProductionArt/V9/Machine/Conveyors/QXR_ConveyorBeltSurface_Common_v9";
    static constexpr std::string_view YellowBrokenThroatInsertV9ResourcePath =
        "ProductionArt/V9/Machine/Conveyors/Yellow/QXR_YellowBrokenThroatInsert_v9";
    static constexpr std::string_view ServiceBaggageCartV3ResourcePath =
        "ProductionArt/V3/Service/QXR_ServiceBaggageCart_v3";
    static constexpr std::string_view PlatformDockConnectorV3ResourcePath =
        "ProductionArt/V3/Integration/QXR_PlatformDockConnector_Neutral_v3";
    static constexpr std::string_view PlatformShoulderLeftV3ResourcePath =
        "ProductionArt/V3/Integration/QXR_PlatformShoulder_Left_v3";
    /// The newest pictures of the coloured parts of a lane.
    static std::string ConveyorReceiverV9ResourcePath(BagColorId color);
    static std::string ConveyorSpanFrameV9ResourcePath(BagColorId color);
    static std::string ConveyorLowerTurnV9ResourcePath(BagColorId color);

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
