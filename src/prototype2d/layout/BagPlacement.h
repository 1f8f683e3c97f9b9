#pragma once

#include "prototype2d/layout/BagSpawnData.h"

namespace ostravel {

/// Tests a bag's collider against the platform, the portrait frame and other bags.
class BagPlacement {
public:
    static bool IsInsideDeepPlatformEnvelope(const BagSpawnData& bag);
    /// Looser: a bag above the floor may lean out, as long as it stands inside the bowl.
    static bool IsInsideHeroAuthoringEnvelope(const BagSpawnData& bag);
    /// Only left and right count.
    static bool IsInsideTargetFrame(const BagSpawnData& bag);
    static bool HasSupportContact(const BagSpawnData& upper, const BagSpawnData& lower);

    /// The bag's position, drawn toward the middle of the basin as far as the frame and the envelope demand.
    static Vec2 ConstrainToDeepPlatformEnvelope(BagSpawnData bag);
};

} // namespace ostravel
