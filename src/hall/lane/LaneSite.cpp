/*
 * Holds the building steps that the tiers of art share. The methods are const, yet they fill in
 * the LaneParts that the site refers to, so the visual root must be set before CreateUpright or
 * CreateToolbox runs.
 */
#include "hall/lane/LaneSite.h"

#include "engine/core/Log.h"
#include "foundation/art/ProductionArtSpriteLibrary.h"
#include "hall/ShapeLayer.h"

namespace ostravel {

std::string LaneSite::Named(std::string_view words) const {
    return fmt::format("{} {}", words, NameOf(configuration.Color));
}

SceneObject& LaneSite::CreateUpright(std::string name, Vec2 worldPoint) const {
    SceneObject& holder = VisualRoot().CreateChild(std::move(name));
    // The pose is in world space, so the unrotated Quat cancels the slant inherited from the
    // parent.
    holder.SetPose(Vec3(worldPoint, 0), Quat());
    return holder;
}

void LaneSite::InstallBridge(SceneObject& bridge, float startY, float endY) const {
    parts.bridgeRoot = bridge;
    parts.bridgeStart = Up * startY;
    parts.bridgeEnd = Up * endY;
    bridge.SetActive(false);
    CreateAnchor(lane, "Repair Bridge Start Anchor", parts.bridgeStart);
    CreateAnchor(lane, "Repair Bridge End Anchor", parts.bridgeEnd);
}

void LaneSite::CreateToolbox() const {
    constexpr Vec2 Place{0.96f, 0.64f};
    constexpr Vec2 Size{1.92f, 1.52f};

    SceneObject& holder = CreateUpright("V9 Yellow Service Point", Place);
    parts.toolboxVisualRoot = holder;
    // Read after the holder was set upright, this is the local rotation that counters the slant.
    parts.toolboxUpright = holder.LocalRotation();
    parts.toolboxCase = ProductionArtSpriteLibrary::AddScaledSprite(
        &holder, "V9 Yellow Service Point Open Case", ProductionArtSpriteLibrary::LoadMaintenanceToolbox(), {}, Size,
        ToolboxSortingOrder);
    // Without the picture there is no hit area either, and toolboxHitArea stays empty.
    if (!parts.toolboxCase) return Log::Error("Approved V9 Yellow service-point sprite is missing.");

    SceneObject& area = CreateAnchor(lane, "Repair Toolbox Hit Area", lane.PointToLocal(holder.Position()));
    parts.toolboxHitArea = area.Add<CircleTrigger2D>(Size.x / 2);
}

} // namespace ostravel
