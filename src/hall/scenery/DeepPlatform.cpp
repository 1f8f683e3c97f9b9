/*
 * Makes one lane's dock socket: subtracting the platform's centre turns the hall position into an
 * offset, and the rotation follows the line from dock to receiver.
 */
#include "hall/scenery/DeepPlatform.h"

#include "hall/ConveyorLayout.h"
#include "hall/ShapeLayer.h"

#include <fmt/format.h>

namespace ostravel {

SceneObject& CreateDockSocket(SceneObject& platform, const ConveyorLaneConfiguration& lane) {
    return CreateAnchor(platform, fmt::format("Platform Dock Socket {}", NameOf(lane.Color)),
                        lane.DockPoint - Vec2(DeepPlatformCenter),
                        ConveyorLayout::DirectionRotation(lane.ReceiverPoint - lane.DockPoint));
}

} // namespace ostravel
