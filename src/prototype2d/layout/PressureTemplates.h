#pragma once

#include "prototype2d/layout/PilePressureTemplate.h"
#include "prototype2d/layout/PressureTemplateSlot.h"

#include <vector>

namespace ostravel {

/// The 48 slots of each form of pile. Every anchor lies so far inside the platform that no jitter up to the limits
/// below can push its bag out.
class PressureTemplates {
public:
    using Slots = std::vector<PressureTemplateSlot>;

    // Slots in the layers 0, 2 and 4.
    static constexpr int ProductionBaseCount = 30;
    static constexpr int ProductionMiddleCount = 12;
    static constexpr int ProductionCrownCount = 6;

    static constexpr float MaximumPositionJitterX = 0.14f;
    static constexpr float MaximumPositionJitterY = 0.1f;
    static constexpr float MaximumScaleJitter = 0.04f; // a fraction of the scale
    static constexpr float MaximumRotationJitter = 5;

    /// The first call fits all three to the packaged platform, and throws when that cannot be done.
    static const Slots& Get(PilePressureTemplate variant);
    /// A start-up hook.
    static void ResetCache();
};

} // namespace ostravel
