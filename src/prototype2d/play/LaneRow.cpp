/*
 * Builds one conveyor for each production configuration and files it under its colour's number, so
 * a lookup by colour needs no search.
 */
#include "prototype2d/play/LaneRow.h"

#include "hall/ConveyorLayout.h"

#include <fmt/format.h>

namespace ostravel {

void LaneRow::CreateConveyors(SceneObject& sceneRoot) {
    SceneObject& root = sceneRoot.CreateChild("Conveyor Root");
    for (const ConveyorLaneConfiguration& configuration : ConveyorLayout::CreateProductionConfigurations()) {
        auto& lane = root.CreateChild(fmt::format("{} Conveyor", NameOf(configuration.Color))).Add<ConveyorLane>();
        lane.Configure(configuration);
        lanes[static_cast<std::size_t>(configuration.Color)] = lane;
    }
}

// Empty slots are skipped; if drop areas overlap, the lane with the lowest colour number wins.
ConveyorLane* LaneRow::FindLaneAt(Vec3 world) const {
    for (const auto& lane : lanes)
        if (lane && lane->ContainsDropPoint(world)) return lane.Get();
    return nullptr;
}

} // namespace ostravel
