#pragma once

#include "engine/core/Handle.h"
#include "engine/scene/SequenceHandle.h"
#include "pilot/heap/HeapTally.h"
#include "pilot/heap/PilotBag.h"

#include <map>
#include <ranges>
#include <string>
#include <vector>

namespace ostravel {

class ConveyorLane;

/// The bags being sorted and how the work on them stands; one of the two records that the pilot's families share.
struct Heap {
    /// The bags that are neither delivered nor collected, in spawn order.
    auto Remaining() const {
        return bags | std::views::transform(&Handle<PilotBag>::operator*) |
               std::views::filter([](const PilotBag& bag) { return !bag.Removed; });
    }
    ConveyorLane& LaneOf(BagColorId color) const { return *lanes.at(color); }
    bool IsYellowOperational() const;
    /// Bags remain, all yellow, and their lane is broken.
    bool IsStuckOnYellow() const;
    /// An empty plan for a bag that has none.
    ExtractionPlan PlanOf(PilotBag& bag) const;
    /// Takes the bag out of the game.
    void Remove(PilotBag& bag);
    /// Also counts it as having entered its lane at that fraction.
    void CountDelivery(PilotBag& bag, float entryFraction);

    std::vector<Handle<PilotBag>> bags; // in spawn order, the removed ones too
    std::map<BagColorId, ConveyorLane*> lanes;
    int RemainingCount = 0;
    bool IsBusy = false; // a reset, delivery, return, repair or collection runs, so no bag may be taken
    bool IsReady = false;
    bool IsFilling = false; // until the first settle has ended
    bool IsCollectingService = false;
    bool directInputInitialized = false;           // from the start of the fill: falling bags can be caught
    bool feelResetRequested = false;               // a new heap waits for this one to come to rest
    std::string feedback = "game.hint.select_top"; // the text key of the current hint
    std::map<Handle<PilotBag>, ExtractionPlan> extractionPlans;
    float carryHeight = 0; // of the plane on which free bags are carried
    SequenceHandle directSettlement;
    HeapTally tally;
};

} // namespace ostravel
