#pragma once

#include "prototype2d/layout/BagSpawnData.h"
#include "prototype2d/layout/PilePressureTemplate.h"
#include "prototype2d/layout/PressureTemplateSlot.h"

#include <vector>

namespace ostravel {

/// Where every bag of one pile lies. It is made whole and never changes, so a pile that passed the checks stays sound.
class PileLayout {
public:
    static constexpr int FloorLayer = 0;
    static constexpr int CrownLayer = 4;

    /// Without slots for a pile that no template made.
    PileLayout(int seed, std::vector<BagSpawnData> bags, PilePressureTemplate pressureTemplate,
               std::vector<PressureTemplateSlot> templateSlots = {})
        : Seed(seed), Bags(std::move(bags)), PressureTemplate(pressureTemplate),
          TemplateSlots(std::move(templateSlots)) {}

    const int Seed;
    const std::vector<BagSpawnData> Bags; // from the bottom of the stack up; a bag's id is its index
    const PilePressureTemplate PressureTemplate;
    const std::vector<PressureTemplateSlot> TemplateSlots; // empty unless the pile was made from a template

    bool operator==(const PileLayout&) const = default;
};

} // namespace ostravel
