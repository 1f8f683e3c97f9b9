#pragma once

#include "hall/ConveyorLaneConfiguration.h"
#include "hall/lane/LaneArtwork.h"
#include "hall/lane/LaneParts.h"

#include <string>

namespace ostravel {

/// What every tier of art is built from, and into. The lane's y runs from its dock to its receiver.
struct LaneSite {
    static constexpr int BeltSortingOrder = 148;
    static constexpr int DockSortingOrder = 154;
    static constexpr int ReceiverSortingOrder = 158;
    static constexpr int ToolboxSortingOrder = 184;

    SceneObject& lane;
    const ConveyorLaneConfiguration& configuration;
    const LaneArtwork& artwork;
    float length;
    LaneParts& parts;

    SceneObject& VisualRoot() const { return *parts.visualRoot; }
    /// The words, followed by the name of the lane's colour.
    std::string Named(std::string_view words) const;
    /// A holder at a point of the world that stands upright whatever the lane's slant.
    SceneObject& CreateUpright(std::string name, Vec2 worldPoint) const;
    /// Makes the object what a repair reveals, and hides it until then. Its ends are lengths up the lane.
    void InstallBridge(SceneObject& bridge, float startY, float endY) const;
    void CreateToolbox() const;
};

} // namespace ostravel
