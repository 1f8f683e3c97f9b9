#pragma once

#include "prototype2d/layout/BagSpawnData.h"
#include "prototype2d/layout/PilePressureTemplate.h"
#include "prototype2d/layout/PressureTemplateSlot.h"

#include <vector>

namespace ostravel {

/// Where every bag of one pile lies.
struct PileLayout {
    static constexpr int FloorLayer = 0;
    static constexpr int CrownLayer = 4;

    int Seed = 0;
    std::vector<BagSpawnData> Bags; // from the bottom of the stack up
    PilePressureTemplate PressureTemplate{};
    std::vector<PressureTemplateSlot> TemplateSlots; // empty unless the pile was made from a template

    bool operator==(const PileLayout&) const = default;
};

} // namespace ostravel
