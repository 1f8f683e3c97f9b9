/*
 * Holds the production lanes and two small sums on the layout's measures.
 */
#include "hall/ConveyorLayout.h"

namespace ostravel {

std::array<ConveyorLaneConfiguration, 4> ConveyorLayout::CreateProductionConfigurations() {
    return {{
        {BagColorId::Blue, {-2.88f, V9SocketBaselineY}, {-2.80f, V9ReceiverTopPivotY}, true},
        {BagColorId::Green, {-0.96f, V9SocketBaselineY}, {-0.92f, V9ReceiverTopPivotY}, true},
        {BagColorId::Yellow, {0.96f, V9SocketBaselineY}, {0.92f, V9ReceiverTopPivotY}, false},
        {BagColorId::Red, {2.88f, V9SocketBaselineY}, {2.80f, V9ReceiverTopPivotY}, true},
    }};
}

bool ConveyorLayout::ReceiverEnvelopeFitsTargetFrame(const ConveyorLaneConfiguration& configuration) {
    // Half the receiver's width lies outside its centre: for Red, 2.80 + 0.71344 = 3.51344, within
    // the limit of 4.32 - 0.2 = 4.12.
    const float outerEdge = std::abs(configuration.ReceiverPoint.x) + ReceiverEnvelopeWidth / 2;
    return outerEdge <= TargetCameraHalfWidth - TargetHorizontalSafetyMargin;
}

float ConveyorLayout::DirectionRotation(Vec2 direction) {
    // atan2 counts from +x, hence the 90 taken off: (0, 1) gives 0 and (1, 0) gives -90.
    return Degrees(std::atan2(direction.y, direction.x)) - 90;
}

} // namespace ostravel
