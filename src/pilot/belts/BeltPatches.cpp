/*
 * Keeps one elastic patch per lane colour, built from the lanes' belt surfaces, and passes ticks,
 * resets and disposal on to all of them.
 */
#include "pilot/belts/BeltPatches.h"

#include "hall/ConveyorLane.h"
#include "hall/ElasticBeltPatch.h"
#include "pilot/heap/Heap.h"

namespace ostravel {

// Defined here because the header only declares ElasticBeltPatch, and destroying a unique_ptr
// needs the complete type.
BeltPatches::BeltPatches() = default;
BeltPatches::~BeltPatches() = default;

void BeltPatches::Build(const Heap& heap) {
    for (const auto& [color, lane] : heap.lanes)
        if (SpriteRenderer* belt = lane->BeltSurfaceRenderer())
            finishBelts[color] = std::make_unique<ElasticBeltPatch>(*belt);
}

// Null for a null lane and for a lane without a patch, so callers must test the result.
ElasticBeltPatch* BeltPatches::Of(const ConveyorLane* lane) const {
    const auto patch = lane ? finishBelts.find(lane->ColorId()) : finishBelts.end();
    return patch == finishBelts.end() ? nullptr : patch->second.get();
}

void BeltPatches::Tick() {
    for (const auto& [color, patch] : finishBelts) patch->Tick();
}

void BeltPatches::Reset() {
    for (const auto& [color, patch] : finishBelts) patch->Reset();
}

void BeltPatches::Dispose() {
    for (const auto& [color, patch] : finishBelts) patch->Dispose();
    finishBelts.clear();
}

} // namespace ostravel
