/*
 * Answers questions about the shared heap record and keeps its counts in step when a bag leaves.
 */
#include "pilot/heap/Heap.h"

#include "hall/ConveyorLane.h"

#include <algorithm>

namespace ostravel {

bool Heap::IsYellowOperational() const {
    const auto yellow = lanes.find(BagColorId::Yellow);
    return yellow != lanes.end() && yellow->second->IsOperational();
}

bool Heap::IsStuckOnYellow() const {
    // The count is tested because all_of is true for an empty heap.
    return RemainingCount > 0 && !IsYellowOperational() &&
           std::ranges::all_of(Remaining(), [](const PilotBag& bag) { return bag.Color == BagColorId::Yellow; });
}

ExtractionPlan Heap::PlanOf(PilotBag& bag) const {
    const auto plan = extractionPlans.find(bag);
    return plan == extractionPlans.end() ? ExtractionPlan() : plan->second;
}

// Call it once for each bag, since each call lowers the count. The bag stays in the list and
// Remaining skips it.
void Heap::Remove(PilotBag& bag) {
    bag.EnableBagContacts(false);
    bag.Removed = true;
    bag.IsRemovable = false;
    --RemainingCount;
}

void Heap::CountDelivery(PilotBag& bag, float entryFraction) {
    // Does the removal itself, so callers must not call Remove as well.
    Remove(bag);
    ++tally.AcceptedDeliveryCount;
    tally.LastDeliveryColor = bag.Color;
    tally.LastDeliveryEntryFraction = entryFraction;
}

} // namespace ostravel
