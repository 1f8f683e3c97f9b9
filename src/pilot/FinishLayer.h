#pragma once

#include "engine/render/Assets.h"
#include "pilot/flight/ThrowFlights.h"

namespace ostravel {

/// Looks after the shipped game's heap as a whole: fetches escaped bags back, calls the cart, and declares the victory.
class FinishLayer : PilotFamily {
public:
    FinishLayer(const PilotContext& context, AirTraffic& air, const BeltTraffic& belts, BeltPatches& patches,
                FinishSounds& sounds, ThrowFlights& flights, Slingshot& slingshot, AfterDrop& afterDrop)
        : PilotFamily(context), air(air), belts(belts), patches(patches), sounds(sounds), flights(flights),
          slingshot(slingshot), afterDrop(afterDrop) {}

    /// Once, on first need.
    void FinishInitialize();
    void FinishTick();
    /// For a new heap.
    void FinishReset();
    void FinishDispose();

    int VictoryCount() const { return victoryCount; }
    bool VictoryVisible() const { return presentation.victory->VictoryVisible(); }

    // For the bags' contours; made by FinishInitialize.
    const MaterialRef& ContourMaterial() const { return finishContourMaterial; }
    const MaterialRef& HaloMaterial() const { return finishHaloMaterial; }
    const MaterialRef& MaskMaterial() const { return finishMaskMaterial; }

private:
    void RecoverEscapes();
    bool HasEscaped(PilotBag& bag) const;
    bool IsIdle() const;
    bool IsServiceDue() const;
    void WatchForVictory();

    AirTraffic& air;
    const BeltTraffic& belts;
    BeltPatches& patches;
    FinishSounds& sounds;
    ThrowFlights& flights;
    Slingshot& slingshot;
    AfterDrop& afterDrop;
    MaterialRef finishContourMaterial;
    MaterialRef finishHaloMaterial;
    MaterialRef finishMaskMaterial;
    SequenceHandle directService;
    std::optional<float> finishEmptySince; // on the pause clock
    int victoryCount = 0;
};

} // namespace ostravel
