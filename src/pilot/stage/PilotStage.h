#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/physics/Collider.h"

namespace ostravel {

class Camera;
class ConveyorLane;
struct Heap;
class HybridPlayfield;
class SceneObject;
struct PlayMode;

/// The place where the game is played: the camera, the hall that faces it, the ground under the heap, and the ways
/// between the screen and that world. Screen points are pixels from the bottom left.
class PilotStage {
public:
    static constexpr float ViewHeight = 9.6f; // half of what the camera sees

    explicit PilotStage(const PlayMode& mode) : mode(mode) {}

    // Built once, in this order.
    void BuildCamera(SceneObject& pilotObject);
    /// Also gives the heap its lanes.
    void BuildRidazor(Heap& heap);
    void BuildContacts(const Heap& heap);

    /// The pilot's own object.
    SceneObject& Root() const { return *root; }
    bool HasCamera() const { return static_cast<bool>(camera); }
    Camera& PilotCamera() const { return *camera; }
    SceneObject& BagRoot() const { return *bagRoot; }
    Vec3 PileCenter() const { return pileCenter; }
    /// None outside the shipped game.
    HybridPlayfield* HybridField() const { return hybridField.Get(); }
    const PhysicsMaterialRef& ContactMaterial() const { return contactMaterial; }

    Vec2 ScreenSize() const;
    Vec2 ToScreen(Vec3 point) const;
    /// How far the point lies in front of the camera.
    float DepthOf(Vec3 point) const;
    Quat ViewRotation() const;
    Vec3 ViewUp() const { return ViewRotation() * Up; }
    Vec3 ViewForward() const { return ViewRotation() * Forward; }
    // What lies under a screen point; the start of its ray when that plane is behind the camera.
    Vec3 PointAtDepth(Vec2 screenPoint, float depth) const;
    Vec3 DirectAtHeight(Vec2 screenPoint, float height) const;
    /// The fraction runs from the dock at 0 to the receiver at 1, and is clamped.
    Vec2 GetLaneScreenPoint(const ConveyorLane& lane, float fraction = 0) const;

private:
    void TurnHallToCamera();
    void BuildLikenessContacts(const Heap& heap);
    void BuildHybridContacts(const Heap& heap);

    const PlayMode& mode;
    Handle<SceneObject> root;
    Handle<Camera> camera;
    Handle<SceneObject> frameRoot;
    Handle<SceneObject> bagRoot;
    Handle<HybridPlayfield> hybridField;
    Vec3 pileCenter;
    PhysicsMaterialRef contactMaterial;
};

} // namespace ostravel
