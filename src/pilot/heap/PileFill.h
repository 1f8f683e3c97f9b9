#pragma once

#include "pilot/heap/FillSounds.h"
#include "pilot/heap/PileSettle.h"

#include <set>

namespace ostravel {

class SubtractiveRandom;

/// Drops a new heap's bags onto the platform from high above, and brakes them as they come near it.
class PileFill : PilotFamily {
public:
    PileFill(const PilotContext& context, const AirTraffic& air, const PileSettle& settle, FillSounds& sounds)
        : PilotFamily(context), air(air), settle(settle), sounds(sounds) {}

    /// Ends when the last bag is near the platform. The heap counts as filling until FinishFill.
    Sequence FillPile();
    /// Before every physics step.
    void LimitSpeeds();
    /// After the first settle.
    void FinishFill();
    /// A new heap has been asked for.
    void Abandon();

    bool IsFallingFast(PilotBag& bag) const { return fillFastFall.contains(bag); }
    /// The player has caught the bag on its way down.
    void Intercept(PilotBag& bag);

    int FillCycle() const { return fillCycle; }
    int FillReleasedCount() const { return fillReleasedCount; }
    float LastFillSeconds() const { return lastFillSeconds; }
    std::int32_t LastFillSeed() const { return lastFillSeed; }

    /// From the pile's centre; there are 48.
    static Vec3 FillReleasePosition(int index);

private:
    Sequence FillOrderedBodies();
    Sequence FillChaoticBodies();
    std::int32_t NextChaoticSeed();
    void ReleaseChaotically(PilotBag& bag, bool tipped, Vec3 slot, SubtractiveRandom& random);
    Vec3 ChaoticReleasePosition(PilotBag& bag, Quat rotation, SubtractiveRandom& random, Vec3 slot) const;
    void Release(PilotBag& bag, Vec3 position, Quat rotation, float angularDamping);
    void Brake(PilotBag& bag, float speedCap);

    const AirTraffic& air;
    const PileSettle& settle;
    FillSounds& sounds;
    std::set<Handle<PilotBag>> fillFastFall; // released, and not yet near the platform
    int fillCycle = 0;
    int fillReleasedCount = 0;
    float fillStartedAt = 0;
    float lastFillSeconds = 0;
    std::int32_t fillSessionSeed = 0; // drawn when first needed
    std::int32_t lastFillSeed = 0;
};

} // namespace ostravel
