/*
 * Keeps the conveyors in an array indexed by colour and answers questions about their state.
 * CreateConveyors has to run first, since every slot is empty until then.
 */
#pragma once

#include "hall/ConveyorLane.h"

namespace ostravel {

/// The prototype's four lanes.
class LaneRow {
public:
    void CreateConveyors(SceneObject& sceneRoot);

    ConveyorLane* Of(BagColorId color) const { return lanes[static_cast<std::size_t>(color)].Get(); }
    ConveyorLane* YellowLane() const { return Of(BagColorId::Yellow); }
    ConveyorLane* FindLaneAt(Vec3 world) const;

    bool IsWorking(BagColorId color) const { return Of(color) && Of(color)->IsOperational(); }
    // Without a yellow lane this is false and so is IsWorking, so neither is simply the opposite
    // of the other.
    bool IsYellowBroken() const { return YellowLane() && !YellowLane()->IsOperational(); }
    /// Bags of that colour can be delivered now.
    bool IsActiveColor(BagColorId color) const { return color != BagColorId::Yellow || IsWorking(color); }

private:
    std::array<Handle<ConveyorLane>, AllBagColors.size()> lanes;
};

} // namespace ostravel
