/*
 * Photographs the hall without a game being played: its weather in several themes, a lane's
 * repair, its colliders drawn as lines, and its looks when newer art is hidden. Each shoot
 * function first makes a Stage, which opens an empty scene, and then adds what it needs to it.
 * ShootEveryTheme and ShootFallback take the pictures that several albums have in common. For the
 * fallback albums the resources must be arranged before the hall is built.
 */
#include "engine/physics/MeshCollider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/FileSystem.h"
#include "engine/storage/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RawImage.h"
#include "foundation/FoundationHooks.h"
#include "foundation/preferences/RidazorAppearancePreferences.h"
#include "gallery/Gallery.h"
#include "hall/ElasticBeltPatch.h"
#include "hall/GameplayRidazorAmbient.h"
#include "hall/ShapeLayer.h"
#include "support/EmptyHall.h"

namespace ostravel {
namespace {

using Appearance = RidazorAppearancePreferences;

struct Stage : TestEngine {
    Stage() {
        // The scene's builder does nothing, so the pictures hold only what a shoot function adds.
        Restart([] { Scenes::Register("Hall", [] {}); }, FoundationHooks(), "Hall");
    }
};

// Works for the hall and the lounge alike, since it changes the weather through static preferences
// and needs no reference to the backdrop.
void ShootEveryTheme(Gallery& gallery, TestEngine& stage, std::string_view prefix) {
    const std::pair<RidazorTheme, int> weathers[] = {
        {RidazorTheme::Classic, 1}, {RidazorTheme::Tokyo, 2}, {RidazorTheme::Iceland, 3}, {RidazorTheme::NewYork, 5}};
    Appearance::SetRainEnabled(false);
    stage.RunFrame();
    gallery.Capture(stage, fmt::format("{}-dry", prefix));
    Appearance::SetRainEnabled(true);
    for (const auto& [theme, rainStage] : weathers) {
        Appearance::SetTheme(theme);
        Appearance::SetRainStage(rainStage);
        // The setters above only change preferences; this gives the running scene time to follow
        // them.
        stage.RunSeconds(2);
        gallery.Capture(stage, fmt::format("{}-rain-{}-{}", prefix, rainStage, NameOf(theme)));
    }
}

void ShootWeather(Gallery& gallery) {
    Stage stage;
    EmptyHall hall;
    hall.AddPlayfield();
    hall.backdrop->Object().Add<GameplayRidazorAmbient>().Initialize(*hall.backdrop);
    ShootEveryTheme(gallery, stage, "hall");
}

void ShootLoungeWeather(Gallery& gallery) {
    Stage stage;
    SceneObject& picture = SceneObject::Create("Canvas").Add<Canvas>().Object().CreateChild("Picture");
    auto& image =
        picture.Add<RawImage>(Texture::Load(RidazorAtmosphereBackdrop::ResourcePath(RidazorTheme::Classic, false)));
    picture.Add<RidazorAtmosphereBackdrop>().Initialize(image);
    ShootEveryTheme(gallery, stage, "hall-lounge");
}

void ShootRepair(Gallery& gallery) {
    Stage stage;
    EmptyHall hall;
    hall.AddPlayfield();
    ConveyorLane& yellow = hall.Lane(BagColorId::Yellow);
    // Run only starts the repair. It goes on as the stage's clock runs, so the first picture finds
    // it 0.55 seconds in.
    yellow.Run(yellow.Repair());
    stage.RunSeconds(0.55);
    gallery.Capture(stage, "hall-repair-under-way");
    stage.RunSeconds(1);

    SpriteRenderer& belt = *hall.Lane(BagColorId::Green).BeltSurfaceRenderer();
    // The patch is a local and no part of the scene, so it is ticked by hand just before its
    // picture.
    ElasticBeltPatch patch(belt);
    patch.PullAt(belt.Object().Position());
    stage.RunSeconds(0.3);
    patch.Tick();
    gallery.Capture(stage, "hall-repaired-and-belt-pulled");
}

/// Over everything else, as the camera sees it.
void DrawLine(const Camera& camera, Vec3 from, Vec3 to, Color color) {
    SceneObject& eye = camera.Object();
    // In the camera's own space x and y alone place a point on the picture, so the depth is
    // dropped. A line from (0, 0) to (0, 2) becomes a layer centred on (0, 1), 0.018 wide and 2
    // long.
    const Vec2 start = eye.PointToLocal(from);
    const Vec2 end = eye.PointToLocal(to);
    const float turn = ConveyorLayout::DirectionRotation(end - start);
    AddLayer(eye,
             {3000, "Line", shapes::Rounded(0), color, (start + end) / 2.0f, {0.018f, Distance(start, end)}, turn, 1});
}

void DrawBox(const Camera& camera, const BoxCollider& box) {
    auto corners = Bounds{box.Center(), box.Size() / 2.0f}.Corners();
    // Center and Size are in the collider's own space, so the corners take on its object's
    // position and turn here.
    for (Vec3& corner : corners) corner = box.Object().PointToWorld(corner);
    const Color color = box.IsEnabled() ? Color{0, 1, 0.4f} : Color{1, 0.2f, 0.2f};
    // The bits 1, 2 and 4 of a corner's index each stand for one axis, and flipping one leads to
    // the neighbour along it. Drawing only from corners with the bit set gives each of the 12
    // edges once: corner 5 joins 4 and 1, while corner 0 starts none.
    for (std::size_t corner = 0; corner < corners.size(); ++corner)
        for (const std::size_t axis : {1, 2, 4})
            if (corner & axis) DrawLine(camera, corners[corner], corners[corner ^ axis], color);
}

void DrawBowl(const Camera& camera, const Mesh& bowl) {
    const auto& vertices = bowl.Vertices();
    // The mesh has to hold two rings of equal length, one after the other. With 8 vertices a ring
    // has 4, and the remainder below closes it by joining 3 to 0 and 7 to 4.
    const std::size_t ring = vertices.size() / 2;
    for (std::size_t i = 0; i < ring; ++i) {
        const std::size_t next = (i + 1) % ring;
        DrawLine(camera, vertices[i].position, vertices[next].position, {0, 0.9f, 1});
        DrawLine(camera, vertices[ring + i].position, vertices[ring + next].position, {1, 0.3f, 0.8f});
    }
}

void ShootColliders(Gallery& gallery) {
    Stage stage;
    EmptyHall hall;
    const SceneObject& field = hall.AddPlayfield().Object();
    for (const BoxCollider* box : field.GetAllInTree<BoxCollider>()) DrawBox(hall.camera, *box);
    DrawBowl(hall.camera, *field.GetInTree<MeshRenderer>()->GetMesh());
    gallery.Capture(stage, "hall-colliders");
}

/// The game carries no art of the older generations, so pieces of the newest stand in for it.
void Substitute(TestEngine& stage, const std::string& path, std::string_view greenPart) {
    // The bytes of a green V9 part are stored under the older path, so the hall finds a picture
    // where it looks for older art. Callers do this before they hide the V9 folder that the source
    // lies in.
    const auto source = fmt::format("ProductionArt/V9/Machine/Conveyors/Green/QXR_Conveyor{}_Green_v9", greenPart);
    stage.AddResource("ProductionArt/" + path + ".png",
                      FileSystem::Disk().Read(Resources::Locate(source, {".png"}).value()));
}

// Builds the hall from whatever art can be found at this moment, so callers add and hide resources
// first.
void ShootFallback(Gallery& gallery, TestEngine& stage, std::string_view name) {
    ConveyorLane& yellow = EmptyHall().Lane(BagColorId::Yellow);
    stage.RunFrame();
    gallery.Capture(stage, fmt::format("hall-{}", name));
    yellow.Run(yellow.Repair());
    stage.RunSeconds(2);
    gallery.Capture(stage, fmt::format("hall-{}-repaired", name));
}

void ShootAssemblyTier(Gallery& gallery) {
    Stage stage;
    // All colours get the same green picture; only the paths differ.
    for (const BagColorId color : AllBagColors)
        Substitute(stage, fmt::format("V2/Conveyors/QXR_ConveyorAssembly_{}_v2", NameOf(color)), "SpanFrameExtended");
    Substitute(stage, "V3/Integration/QXR_PlatformDockConnector_Neutral_v3", "LowerTurn");
    Resources::Hide("ProductionArt/V9/Machine/Conveyors/");
    ShootFallback(gallery, stage, "assembly-tier");
}

void ShootLegacyTier(Gallery& gallery) {
    Stage stage;
    Substitute(stage, "Conveyors/ConveyorBeltSegment_Neutral_v1", "SpanFrameExtended");
    Substitute(stage, "Conveyors/ConveyorReceiver_Neutral_v1", "Receiver");
    Substitute(stage, "Conveyors/ConveyorDock_Neutral_v1", "LowerTurn");
    Resources::Hide("ProductionArt/V9/Machine/Conveyors/");
    ShootFallback(gallery, stage, "legacy-tier");
}

void ShootShapes(Gallery& gallery) {
    Stage stage;
    // Nothing stands in for these folders, unlike in the two tiers above.
    for (const char* folder : {"V3/Environment/", "V9/Machine/Conveyors/", "V9/Machine/Platform/"})
        Resources::Hide(std::string("ProductionArt/") + folder);
    ShootFallback(gallery, stage, "shapes-tier");
}

// Constants of one file are initialized from top to bottom, so the albums are listed in this
// order.
const Album weather("hall-weather", ShootWeather);
const Album loungeWeather("hall-lounge-weather", ShootLoungeWeather);
const Album repair("hall-repair", ShootRepair);
const Album colliders("hall-colliders", ShootColliders);
const Album assemblyTier("hall-assembly-tier", ShootAssemblyTier);
const Album legacyTier("hall-legacy-tier", ShootLegacyTier);
const Album shapesTier("hall-shapes-tier", ShootShapes);

} // namespace

} // namespace ostravel
