/*
 * Puts together the backdrop, the receivers' plinth and the sorting platform, each from artwork
 * where it loads. Without a usable backdrop a graybox hall is built, and the platform has its own
 * fallback to shapes, so one can be painted while the other is drawn. The Contains tests keep no
 * state from the build: they load the rear deck picture again, or go straight to the shapes, and
 * pick the outline from that. A change to the platform's artwork or offsets therefore has to be
 * matched in those tests.
 */
#include "hall/RidazorEnvironmentBuilder.h"

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "foundation/art/MissingArt.h"
#include "foundation/art/ProductionArtSpriteLibrary.h"
#include "hall/ConveyorLayout.h"
#include "hall/ShapeLayer.h"
#include "hall/scenery/DeepPlatform.h"
#include "hall/scenery/GrayboxHall.h"
#include "hall/scenery/ProceduralPlatform.h"

namespace ostravel {
namespace {

using Art = ProductionArtSpriteLibrary;

constexpr std::string_view PlatformPicture = "Platform picture";

// The backdrop lies behind everything built here, and the shoulders at 142 cover the plinth at
// 130. All of them stay below the front rim, which uses DeepPlatformFrontOccluderSortingOrder.
constexpr int ProductionBackdropSortingOrder = -250;
constexpr int PlinthSortingOrder = 130;
constexpr int ShoulderSortingOrder = 142;
constexpr float TargetPortraitAspect = 0.45f;
constexpr Vec2 DeepPlatformShoulderSize{2, 4.3f};
constexpr Vec3 DeepPlatformLeftShoulderOffset{-4.65f, -1.4f, 0};

/// Older platform art is a narrow deck that needs a shoulder on either side.
bool IsWholeShell(const SpriteRef& rearDeck) {
    // A null picture counts as not whole, so callers may pass the result of a load unchecked.
    return rearDeck && rearDeck->Name().find("BackShell_") != std::string::npos;
}

SpriteRenderer& CreateProductionBackdrop(SceneObject& root, const SpriteRef& picture, const Camera& camera) {
    // The view is twice the half height tall and 0.45 of that wide: a half height of 10 gives 9 by
    // 20.
    const Vec2 view = Vec2(TargetPortraitAspect, 1) * (2 * camera.HalfHeight());
    // The floor of 0.01 keeps a picture with empty bounds from dividing by zero.
    const Vec2 cover = view / glm::max(Vec2(picture->LocalBounds().Size()), 0.01f);
    SceneObject& backdrop = root.CreateChild("Production Ridazor Backdrop");
    // The larger ratio fills the view and lets the other side overhang. A 6 by 10 picture in a 9
    // by 20 view has ratios 1.5 and 2, and at scale 2 it covers 12 by 20. The smaller ratio would
    // leave bare strips.
    backdrop.SetLocalScale(std::max(cover.x, cover.y));
    return backdrop.Add<SpriteRenderer>(picture, Color::White, ProductionBackdropSortingOrder);
}

void BuildReceiverServicePlinth(SceneObject& root) {
    if (!Art::AddScaledSprite(&root, "V9 Common Grounded Receiver Service Plinth", Art::LoadReceiverServicePlinthV9(),
                              {0, 1.424f, 0}, {8.64f, 1.12f}, PlinthSortingOrder))
        MissingArt::Report(PlatformPicture, Art::ReceiverServicePlinthV9ResourcePath,
                           "a hall without the receivers' plinth");
}

/// `mirror` is 1 for the left shoulder, as it is painted, and -1 for the right one.
SpriteRenderer* AddShoulder(SceneObject& platform, const std::string& label, float mirror) {
    // A mirror of -1 turns the x offset of -4.65 into 4.65 and the width of 2 into -2, so a single
    // picture serves both sides.
    SpriteRenderer* shoulder =
        Art::AddScaledSprite(&platform, "Fallback Production Platform " + label, Art::LoadPlatformShoulderLeft(),
                             DeepPlatformLeftShoulderOffset * Vec3(mirror, 1, 1),
                             DeepPlatformShoulderSize * Vec2(mirror, 1), ShoulderSortingOrder);
    if (!shoulder)
        MissingArt::Report(PlatformPicture, Art::PlatformShoulderLeftV3ResourcePath, "a deck without shoulders");
    // Null when the picture is missing, which the caller has to allow for.
    return shoulder;
}

// Marks, with empty objects that draw nothing, where a shoulder meets the rim and the deck.
// Without a shoulder there is no join to mark.
void AddVisibleJoinGeometry(SceneObject& platform, const std::string& label, const SpriteRenderer* shoulder,
                            Vec2 frontJoin, Vec2 rearJoin) {
    if (!shoulder) return;
    SceneObject& joins = platform.CreateChild(label + " Visible Join Geometry");
    CreateAnchor(joins, "Front Rim Opaque Join", frontJoin);
    CreateAnchor(joins, "Rear Deck Opaque Join", rearJoin);
}

void AddShoulders(SceneObject& platform) {
    const SpriteRenderer* left = AddShoulder(platform, "Left Shoulder", 1);
    const SpriteRenderer* right = AddShoulder(platform, "Right Shoulder", -1);
    AddVisibleJoinGeometry(platform, "Left Shoulder", left, {-5.2f, -3.13f}, {-3.9f, 0.01f});
    AddVisibleJoinGeometry(platform, "Right Shoulder", right, {5.2f, -3.13f}, {3.9f, 0.01f});
}

// The back shell and the front rim get separate sorting orders so that bags can be drawn between
// them. Shoulders are added just for the narrow deck, but dock sockets are made for each
// configured lane with either kind.
void BuildProductionSortingPlatform(SceneObject& platform, const SpriteRef& backShell, const SpriteRef& frontRim) {
    Art::AddScaledSprite(&platform, "V9 Platform Back Shell With Painted Recesses", backShell,
                         DeepPlatformArtworkOffset, DeepPlatformArtworkSize, DeepPlatformBackSortingOrder);
    Art::AddScaledSprite(&platform, DeepPlatformFrontRimName, frontRim, DeepPlatformFrontRimOffset,
                         DeepPlatformFrontRimSize, RidazorEnvironmentBuilder::DeepPlatformFrontOccluderSortingOrder);
    if (!IsWholeShell(backShell)) AddShoulders(platform);
    for (const auto& lane : ConveyorLayout::CreateProductionConfigurations()) CreateDockSocket(platform, lane);
}

/// Tests the point against one of the shapes that stand in for the artwork.
bool InShape(bool (*contains)(float u, float v), Vec2 point) {
    // Maps the platform's centre to (0.5, 0.5) and a point half the scale to its left to u = 0,
    // the coordinates in which the shapes are defined.
    const Vec2 unit = (point - Vec2(DeepPlatformCenter)) / DeepPlatformScale + 0.5f;
    return contains(unit.x, unit.y);
}

} // namespace

SpriteRenderer* RidazorEnvironmentBuilder::Build(SceneObject& sceneRoot, const Camera* gameplayCamera) {
    SpriteRenderer* backdrop = nullptr;
    // The camera is needed to size the picture, so a null camera leads to the graybox hall as
    // well.
    if (const SpriteRef picture = Art::LoadBackdrop(); picture && gameplayCamera) {
        backdrop = &CreateProductionBackdrop(sceneRoot, picture, *gameplayCamera);
    } else {
        Log::Warning("Production backdrop '{}' was not found. Falling back to the programmable graybox environment.",
                     Art::BackdropResourcePath);
        BuildGraybox(sceneRoot);
    }
    BuildReceiverServicePlinth(sceneRoot);
    BuildDeepSortingPlatform(&sceneRoot);
    return backdrop;
}

// A null root builds nothing and returns null. The platform is moved to its centre first, and its
// parts are then placed by offsets from there.
SceneObject* RidazorEnvironmentBuilder::BuildDeepSortingPlatform(SceneObject* sceneRoot) {
    if (!sceneRoot) return nullptr;
    SceneObject& platform = sceneRoot->CreateChild("Deep Sorting Platform");
    platform.SetPosition(DeepPlatformCenter);

    const SpriteRef backShell = Art::LoadPlatformRearDeck();
    const SpriteRef frontRim = Art::LoadPlatformFrontRim();
    // Both pictures are required. If one fails to load, the other is set aside too, so painted and
    // drawn halves are not mixed; the loop below reports just the missing ones.
    if (backShell && frontRim) {
        BuildProductionSortingPlatform(platform, backShell, frontRim);
        return &platform;
    }
    for (const auto& [picture, path] : {std::pair(backShell, Art::PlatformBackShellV9ResourcePath),
                                        std::pair(frontRim, Art::PlatformFrontRimV9ResourcePath)})
        if (!picture) MissingArt::Report(PlatformPicture, path, "the platform drawn from shapes");
    BuildProceduralPlatform(platform);
    return &platform;
}

bool RidazorEnvironmentBuilder::ContainsDeepPlatformFrontWall(Vec2 point) {
    const SpriteRef rearDeck = Art::LoadPlatformRearDeck();
    if (!rearDeck) return InShape(RuntimeShapeFactory::IsDeepPlatformFrontWallPoint, point);

    const Vec2 size = DeepPlatformFrontRimSize;
    // 0 at the middle of the rim and 1 at either end, the same on both sides.
    const float across = std::abs(point.x - DeepPlatformCenter.x) / (size.x / 2);
    if (!IsWholeShell(rearDeck))
        return across < 0.88f && std::abs(point.y - (DeepPlatformCenter.y + DeepPlatformFrontRimOffset.y)) < size.y / 2;

    // The painted rim is a band along a parabola that rises toward the sides.
    const float curve = DeepPlatformCenter.y - 0.42f * size.y + 0.17f * size.y * Square(across);
    // The band reaches 0.46 below the curve and 0.34 above it. For a rim 4 high the curve lies
    // 1.68 below the platform's centre in the middle, and 1.51 below it halfway to an end, where
    // across is 0.5.
    return across <= 0.97f && point.y >= curve - 0.46f && point.y <= curve + 0.34f;
}

// Uses the shape whichever artwork is shown.
bool RidazorEnvironmentBuilder::ContainsDeepPlatformBasinPoint(Vec2 point) {
    return InShape(RuntimeShapeFactory::IsDeepPlatformBasinPoint, point);
}

bool RidazorEnvironmentBuilder::ContainsDeepPlatformLuggageEnvelopePoint(Vec2 point) {
    if (!IsWholeShell(Art::LoadPlatformRearDeck()))
        return InShape(RuntimeShapeFactory::IsDeepPlatformLuggageEnvelopePoint, point);

    constexpr float HalfWidth = 4.03f, FrontDepth = 3.58f, RearDepth = 4.33f;
    const Vec2 offset = point - DeepPlatformBasinCenter;
    // Two half ellipses share the width of 4.03 and meet at the basin's centre, so the outline has
    // no step there. The rear half is deeper: a point 3.8 straight above the centre is inside,
    // while one 3.8 below it is outside.
    return SquaredLength(offset / Vec2(HalfWidth, offset.y < 0 ? FrontDepth : RearDepth)) <= 1;
}

} // namespace ostravel
