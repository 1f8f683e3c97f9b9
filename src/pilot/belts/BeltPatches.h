#pragma once

#include "engine/core/Math.h"
#include "foundation/BagColorId.h"

#include <map>
#include <memory>

namespace ostravel {

class ConveyorLane;
class ElasticBeltPatch;
struct Heap;

/// The stretching stand-ins for the belts, one for each lane that has a belt surface.
class BeltPatches {
public:
    BeltPatches();
    ~BeltPatches();

    void Build(const Heap& heap);
    ElasticBeltPatch* Of(const ConveyorLane* lane) const;
    void Tick();
    void Reset();
    void Dispose();

private:
    std::map<BagColorId, std::unique_ptr<ElasticBeltPatch>> finishBelts;
};

} // namespace ostravel
