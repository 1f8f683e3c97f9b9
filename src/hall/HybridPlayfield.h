#pragma once

#include "engine/render/Camera.h"
#include "hall/playfield/EscapeWatch.h"
#include "hall/playfield/LaneContacts.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace ostravel {

/// Gives the hall's flat art a body: colliders for the bowl, the belts and the receivers, and depth for the sprites,
/// so that 3D bags lie in the picture. Its object must stand at the world's origin, unturned and unscaled.
///
/// A fraction is a place along a lane, 0 at the dock and 1 at the receiver.
class HybridPlayfield final : public Component {
public:
    struct LaneSupport {
        Vec3 nearest;   // on the belt's surface
        float distance; // to there, measured level
        float fraction;
    };
    struct LaneLanding {
        ConveyorLane* lane;
        float fraction;
    };

    /// Once, after the art has been turned to face the camera.
    void Initialize(Camera& view, Vec3 pileCentre, PhysicsMaterialRef material, SceneObject& artworkRoot,
                    std::span<ConveyorLane* const> lanes);

    Vec3 Centre() const { return centre; }
    float FloorHeight() const { return centre.y; }
    float BeltHeight() const { return FloorHeight() + 0.46f; }
    /// Of the plane on which a lifted bag is carried.
    float CarryHeight() const { return FloorHeight() + 3.25f; }
    const std::vector<Handle<Collider>>& Solids() const { return solids; }

    /// Where the line of sight through the pixel meets the level plane.
    Vec3 AtHeight(Vec2 screenPoint, float height) const;
    /// Measured level from the platform's rim, positive inside.
    float InsideDistance(Vec3 point) const { return outline.InsideDistance(point); }
    bool Contains(Vec3 point, float margin) const { return InsideDistance(point) >= margin; }
    /// Whether every corner of the bag would be that far inside the rim in the given pose.
    bool FullFootprintInside(const PlayfieldBag& bag, Vec3 position, Quat rotation, float margin) const;
    /// Ask repeatedly: a bag that rests half outside the view counts only after a while.
    bool IsLooseEscape(const PlayfieldBag& bag);

    /// The lane whose belt box that is, or none.
    ConveyorLane* TryGetContactLane(const Collider* collider) const;
    /// The lane above or below the point, whether or not it works.
    std::optional<LaneLanding> TryGetLandingLane(Vec3 point) const;
    std::optional<LaneSupport> TryGetLaneSupport(const ConveyorLane* lane, Vec3 point) const;
    /// The support, held back so that the bag clears the receiver's frame.
    std::optional<LaneSupport> TryGetThrowAssistTarget(const ConveyorLane* lane, const PlayfieldBag& bag,
                                                       Vec3 point) const;
    /// The fraction at which a stretch of a throw, as the player sees it, ends on the belt or just past it.
    std::optional<float> TryGetProjectedThrowCrossing(const ConveyorLane* lane, Vec3 from, Vec3 to,
                                                      float lateralPadding = 0) const;

    void OnFrame() override;
    void OnDestroy() override;

private:
    void BuildBowl();
    void BuildLane(ConveyorLane& lane);
    std::vector<Handle<BoxCollider>> BuildReceiverFrame(const ConveyorLane& lane, float level);
    BoxCollider& Box(std::string label, Vec3 position, Quat rotation, Vec3 size);
    void SetDepth(SpriteRenderer* renderer, Vec3 normal, float level, bool belt = false);

    Vec3 SeenAtHeight(Vec3 point, float height) const;
    Vec3 ArtworkAtHeight(Vec2 point, float height) const;
    const LaneContacts* ContactsOf(const ConveyorLane* lane) const;
    LaneSupport SupportAt(const ConveyorLane& lane, Vec3 nearest, Vec3 point) const;
    float FractionAt(const ConveyorLane& lane, Vec3 point) const;

    Handle<Camera> cameraView;
    Vec3 centre;
    PhysicsMaterialRef contact;
    std::vector<std::shared_ptr<const void>> owned; // the meshes and materials made here, which go with the playfield
    PlatformOutline outline;
    std::vector<Handle<Collider>> solids;
    std::vector<LaneContacts> beltContacts; // in the order of the lanes
    EscapeWatch escapes;
};

} // namespace ostravel
