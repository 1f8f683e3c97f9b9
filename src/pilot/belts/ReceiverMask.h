#pragma once

#include "engine/render/Assets.h"
#include "pilot/heap/PilotBag.h"

namespace ostravel {

class ConveyorLane;
class MeshRenderer;
class PilotStage;

/// For as long as it exists, hides the part of one bag that has passed the mouth of a lane's receiver.
class ReceiverMask {
public:
    enum class Kind {
        Intake, // marks the screen for its own lane's bags alone
        Depth,  // stands in front of the bag, which is drawn late
    };

    ReceiverMask(Kind kind, const PilotStage& stage, const ConveyorLane& lane, PilotBag& bag);
    ReceiverMask(const ReceiverMask&) = delete;
    ReceiverMask& operator=(const ReceiverMask&) = delete;
    /// Gives the bag its own materials back.
    ~ReceiverMask();

    MeshRenderer& Mask() const { return *mask; }

private:
    Handle<PilotBag> bag;
    Handle<MeshRenderer> mask;
    std::vector<std::vector<MaterialRef>> ownMaterials; // for each of the bag's renderers
};

} // namespace ostravel
