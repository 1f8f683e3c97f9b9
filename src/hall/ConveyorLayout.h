#pragma once

#include "hall/ConveyorLaneConfiguration.h"

#include <array>

namespace ostravel {

/// Where the four lanes run, and the measures of the artwork that they are drawn in. Lengths are world units.
class ConveyorLayout {
public:
    static constexpr float V9FamilyUniformScale = 0.416f;
    static constexpr float V9NativePixelToWorld = 0.00416f;
    static constexpr float V9ReceiverVisualCenterY = 2.568f;
    static constexpr float V9ReceiverTopPivotY = 2.744f;
    static constexpr float V9SocketBaselineY = -0.864f;
    static constexpr float V9SpanFrameHeight = 3.6192f;
    static constexpr float V9SpanLowerPivotDistance = 3.61088f;
    static constexpr float V9BeltHeight = 3.37792f;
    static constexpr float V9BeltRepeatY = 2.1090908f; // patterns along one belt

    static constexpr float TargetCameraHalfWidth = 4.32f;
    static constexpr float ReceiverEnvelopeWidth = 1.42688f;
    static constexpr float ReceiverEnvelopeHeight = 2.1632f;
    static constexpr float ReceiverForwardOffset = 0;
    static constexpr float TargetHorizontalSafetyMargin = 0.2f;
    static constexpr float TargetReceiverCenterLimit = 2.8f;

    /// Blue, Green, Yellow, Red: the order of every search over the lanes.
    static std::array<ConveyorLaneConfiguration, 4> CreateProductionConfigurations();
    /// Whether the lane's receiver keeps its margin from the side of the view.
    static bool ReceiverEnvelopeFitsTargetFrame(const ConveyorLaneConfiguration& configuration);
    /// The degrees about z that turn +y onto the direction.
    static float DirectionRotation(Vec2 direction);
};

} // namespace ostravel
