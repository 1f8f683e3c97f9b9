#include "pilot/stage/PilotStage.h"

#include "engine/audio/AudioListener.h"
#include "engine/host/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "hall/ConveyorLane.h"
#include "hall/ConveyorLayout.h"
#include "hall/GameplayRidazorAmbient.h"
#include "hall/HybridPlayfield.h"
#include "hall/RidazorEnvironmentBuilder.h"
#include "pilot/PlayMode.h"
#include "pilot/heap/Heap.h"
#include "pilot/stage/StandInPlatforms.h"

namespace ostravel {
namespace {

constexpr float CameraPitch = 55;
constexpr float CameraDistance = 24; // from the world's origin
constexpr float HallDistance = 9;    // beyond it
constexpr float FrontLayerLift = 18; // toward the camera, which brings it in front of the bags
constexpr float PileDrop = 5.25f;    // below the middle of the view

// A main camera that already exists is reused and keeps its own parent. The audio listener is
// added only along with a new camera.
Camera& MainCamera(SceneObject& parent) {
    if (Camera* existing = Camera::Main()) return *existing;
    SceneObject& object = parent.CreateChild("Pilot Camera");
    object.Add<AudioListener>();
    return object.Add<Camera>(CameraSettings{.isMain = true});
}

// Game feel counts only in the likeness mode, where it raises the first two values.
PhysicsMaterial ContactFor(const PlayMode& mode) {
    if (!mode.likeness) return {"Moulded case contact", 0.52f, 0.68f, 0.015f};
    return {"Likeness luggage contact", mode.gameFeel ? 0.72f : 0.53f, mode.gameFeel ? 0.88f : 0.68f, 0.005f};
}

} // namespace

void PilotStage::BuildCamera(SceneObject& pilotObject) {
    root = pilotObject;
    camera = MainCamera(pilotObject);
    camera->Object().SetRotation(Euler(CameraPitch, 0, 0));
    // The rotation must be set first, since ViewForward reads it. Backing away along the view puts
    // the world's origin in the middle of the picture.
    camera->Object().SetPosition(ViewForward() * -CameraDistance);
    CameraSettings& settings = camera->Settings();
    settings.halfHeight = ViewHeight;
    settings.nearClip = 0.1f;
    settings.farClip = 80;
    settings.background = {0.015f, 0.025f, 0.07f};
    settings.allowHdr = true;
    settings.rendersShadows = true;
    Application::SetTargetFrameRate(60);
}

void PilotStage::BuildRidazor(Heap& heap) {
    frameRoot = root->CreateChild("Preserved airport frame");
    SpriteRenderer* backdrop = RidazorEnvironmentBuilder::Build(*frameRoot, camera.Get());
    // The builder may return no backdrop, and then there is nothing to animate.
    if (backdrop && mode.DirectTouch()) backdrop->Object().Add<GameplayRidazorAmbient>().Initialize(*backdrop);
    for (const ConveyorLaneConfiguration& configuration : ConveyorLayout::CreateProductionConfigurations()) {
        auto& lane =
            frameRoot->CreateChild(std::string(NameOf(configuration.Color)) + " pilot conveyor").Add<ConveyorLane>();
        lane.Configure(configuration);
        // The heap gets a plain pointer, while the lane itself belongs to its scene object under
        // the frame.
        heap.lanes[configuration.Color] = &lane;
    }
    // Waits until the backdrop and the lanes hang under the frame, so that they turn with it and
    // the sprite pass finds them.
    TurnHallToCamera();
    // With 9.6 units from the middle of the view to its lower edge, this leaves 4.35 below the
    // pile's centre.
    pileCenter = ViewUp() * -PileDrop;
    bagRoot = root->CreateChild("Complete 3D luggage");
}

void PilotStage::TurnHallToCamera() {
    // The frame stands 24 + 9 = 33 units from the camera. A sprite in its plane that is lifted by
    // 18 ends up at 15, nearer than the origin at 24.
    frameRoot->SetPose(ViewForward() * HallDistance, ViewRotation());
    for (SpriteRenderer* sprite : frameRoot->GetAllInTree<SpriteRenderer>()) {
        SceneObject& object = sprite->Object();
        if (object.IsActiveInHierarchy() &&
            sprite->SortingOrder() >= RidazorEnvironmentBuilder::DeepPlatformFrontOccluderSortingOrder)
            object.SetPosition(object.Position() - ViewForward() * FrontLayerLift);
    }
}

void PilotStage::BuildContacts(const Heap& heap) {
    // Made before any platform, as all of them take this one material. It is shared, and the stage
    // keeps a reference for ContactMaterial.
    contactMaterial = std::make_shared<PhysicsMaterial>(ContactFor(mode));
    if (mode.likeness) return BuildLikenessContacts(heap);
    StandInPlatforms(*root, pileCenter, contactMaterial).BuildTray(mode.dense48);
}

void PilotStage::BuildLikenessContacts(const Heap& heap) {
    // Direct touch is asked about only within the likeness mode; otherwise the ground is the tray,
    // whatever it says.
    if (mode.DirectTouch()) return BuildHybridContacts(heap);
    StandInPlatforms(*root, pileCenter, contactMaterial).BuildBowl();
}

// The only branch that sets hybridField, so HybridField stays null with a tray or a bowl. The
// camera, the frame and the heap's lanes must exist by now.
void PilotStage::BuildHybridContacts(const Heap& heap) {
    std::vector<ConveyorLane*> lanes;
    lanes.reserve(heap.lanes.size());
    for (const auto& [color, lane] : heap.lanes) lanes.push_back(lane);
    hybridField = root->CreateChild("V9 hybrid contact calibration").Add<HybridPlayfield>();
    hybridField->Initialize(*camera, pileCenter, contactMaterial, *frameRoot, lanes);
}

Vec2 PilotStage::ScreenSize() const {
    return camera->PixelSize();
}

Vec2 PilotStage::ToScreen(Vec3 point) const {
    return camera->WorldToScreen(point);
}

float PilotStage::DepthOf(Vec3 point) const {
    // Measured along the view axis, not as a straight distance, so all points of a plane facing
    // the camera share one depth.
    return Dot(point - camera->Object().Position(), ViewForward());
}

Quat PilotStage::ViewRotation() const {
    return camera->Object().Rotation();
}

// Undoes ToScreen and DepthOf: a visible point's pixel and depth lead back to that point.
Vec3 PilotStage::PointAtDepth(Vec2 screenPoint, float depth) const {
    const Ray ray = camera->ScreenRay(screenPoint);
    return ray.MeetPlane(ViewForward(), camera->Object().Position() + ViewForward() * depth).value_or(ray.origin);
}

// Meets the horizontal plane at this world height, so the depth varies with the screen point.
Vec3 PilotStage::DirectAtHeight(Vec2 screenPoint, float height) const {
    const Ray ray = camera->ScreenRay(screenPoint);
    return ray.MeetPlane(Up, Up * height).value_or(ray.origin);
}

Vec2 PilotStage::GetLaneScreenPoint(const ConveyorLane& lane, float fraction) const {
    // Interpolates in the world and projects the result, so the point stays on the lane.
    return ToScreen(Lerp(lane.DockPoint(), lane.ReceiverPoint(), fraction));
}

} // namespace ostravel
