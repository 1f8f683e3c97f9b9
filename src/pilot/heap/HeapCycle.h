#pragma once

#include "pilot/FinishLayer.h"
#include "pilot/PointerRouter.h"
#include "pilot/heap/BagSpawner.h"
#include "pilot/stage/StageLighting.h"

namespace ostravel {

/// Ends one heap and brings the next: spawned, filled, settled, ready.
class HeapCycle : PilotFamily {
public:
    struct Needs {
        StageLighting& lighting;
        const AirTraffic& air;
        BeltTraffic& belts;
        BagSpawner& spawner;
        PileFill& fill;
        PileSettle& settle;
        Availability& availability;
        HoldHistory& history;
        SafeDetour& detour;
        ThrowFlights& flights;
        DirectHand& hand;
        FinishLayer& finish;
        PointerRouter& pointer;
        const std::unique_ptr<DevelopmentPlay>& development;
    };

    HeapCycle(const PilotContext& context, const Needs& needs) : PilotFamily(context), with(needs) {}

    /// From the spawn until the heap is playable; then `readyHint` shows, unless the mode has an idle hint.
    Sequence BringHeap(std::string_view readyHint);
    /// At once in the shipped game; the feel-drag mode waits for a quiet moment, and the others refuse at a busy one.
    void ResetPile();
    /// Each frame of a game-feel mode.
    void ProcessFeelResetRequest();

private:
    bool TrySpawn();
    bool IsOccupied() const;
    void RestartDirectCycle();
    void CloseOverlays();
    void FeelResetState();
    Sequence ResetRoutine();

    Needs with;
};

} // namespace ostravel
