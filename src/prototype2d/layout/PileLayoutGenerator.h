#pragma once

#include "prototype2d/layout/PileLayout.h"

#include <span>

namespace ostravel {

/// Lays out a pile. The same seed and count always give the same one.
class PileLayoutGenerator {
public:
    static constexpr int DefaultBagCount = 48;
    static constexpr int MinimumBagCount = 8;

    static constexpr int AuthoredPile01Seed = 58401;
    static constexpr std::string_view AuthoredPile01ResourcePath = "Layouts/QXR_AuthoredPile_P01_v1";
    static constexpr int HeroCompositionSeed = 48331;
    static constexpr std::string_view HeroCompositionResourcePath = "Layouts/QXR_HeavyPileHeroLayout_R3_WorkHero4";

    /// 48 bags come from a file for the two seeds above and from a template for any other; other counts lie in a ring.
    /// Throws for too few bags and for a missing or faulty file.
    static PileLayout Generate(int seed, int bagCount = DefaultBagCount);
    static PilePressureTemplate GetPressureTemplate(int seed);

    /// Moves an upper bag that has lost touch with a support back toward it, within its slot's jitter.
    static BagSpawnData ProjectIntoSupportBand(BagSpawnData bag, const PressureTemplateSlot& slot,
                                               std::span<const BagSpawnData> earlier);
};

} // namespace ostravel
