/*
 * Chooses bags in the heap and moves them with presses, drags and taps until the heap is empty or
 * nothing helps. SortHeap runs the loop: it picks a random bag from Takeable for Play, or presses
 * repair, and judges the turn by whether fewer bags remain. Moves end in Wait, so the next choice
 * is made from an idle heap.
 */
#include "support/game/DevelopmentBot.h"

#include "hall/ConveyorLane.h"
#include "pilot/modes/BasicReach.h"

namespace ostravel {

std::optional<Vec2> DevelopmentBot::GripPoint(PilotBag& bag) {
    LuggagePhysicsPilot& pilot = game.Pilot();
    return BasicReach(pilot.Context(), pilot.Picker(), pilot.Available()).TryGetPickPoint(bag);
}

std::vector<PilotBag*> DevelopmentBot::Takeable(std::optional<ExtractionState> state) {
    std::vector<PilotBag*> bags;
    for (PilotBag& bag : game.GetHeap().Remaining())
        if (bag.IsRemovable && game.Lane(bag.Color).IsOperational() && (!state || bag.ExtractionState == state) &&
            GripPoint(bag))
            bags.push_back(&bag);
    // The stable sort keeps bags of equal height in heap order, so a seeded choice from the list
    // can be repeated.
    std::ranges::stable_sort(bags, std::greater(), [](const PilotBag* bag) { return bag->Position().y; });
    return bags;
}

bool DevelopmentBot::PullOut(PilotBag& bag) {
    Grab(bag);
    const Hold& hold = game.GetHold();
    // Without likeness there is no gesture to complete, so the press alone decides whether the bag
    // is held.
    if (!game.Pilot().Mode().likeness) return hold.Holds(bag);

    // Goes 6% past the held gesture: one of 100 pixels ends 106 from the press point, not right on
    // its limit.
    game.DragTo(hold.pressScreen + hold.heldGesture * 1.06f, 0.2);
    return game.RunUntil([&] { return hold.holdExtracted; }, 1);
}

void DevelopmentBot::CarryTo(BagColorId lane) {
    // Game feel goes by where the bag is, the other modes by the finger.
    if (game.Pilot().Mode().gameFeel)
        game.DragTo(game.LanePoint(lane) - game.GetHold().feelGrabScreenOffset, 0.4);
    else
        game.DragTo(game.LanePoint(lane, 0), 0.4);
}

void DevelopmentBot::DropOn(PilotBag& bag, BagColorId lane) {
    if (PullOut(bag)) CarryTo(lane);
    // Releases even after a failed pull, because PullOut leaves the finger down either way.
    game.Release();
    Wait();
}

void DevelopmentBot::Wait() {
    LuggagePhysicsPilot& pilot = game.Pilot();
    const auto idle = [&] {
        return !pilot.IsBusy() && !pilot.Belts().FeelHasTravellers() && !game.GetHeap().feelResetRequested;
    };
    if (!game.RunUntil(idle, 120)) throw InvalidOperation("The heap stayed busy");
}

DevelopmentBot::Outcome DevelopmentBot::SortHeap() {
    constexpr int Patience = 12; // fruitless moves in a row
    const Heap& heap = game.GetHeap();
    Wait();
    for (int fruitless = 0; heap.IsReady && heap.RemainingCount > 0;) {
        if (fruitless == Patience) return Outcome::Stuck;
        const int before = heap.RemainingCount;
        // With Patience at 12, the sixth fruitless move in a row is followed by a repair press
        // even if bags can be taken; the twelfth ends the run as Stuck.
        if (const auto bags = Takeable(); bags.empty() || fruitless == Patience / 2) {
            PressRepair();
            Wait();
        } else {
            Play(*bags[random.Next(std::ssize(bags))]);
        }
        fruitless = heap.RemainingCount < before ? 0 : fruitless + 1;
    }
    return heap.IsReady ? Outcome::Emptied : Outcome::Stranded;
}

void DevelopmentBot::Play(PilotBag& bag) {
    const int choice = random.Next(10);
    // Rolls 0 to 3 tap, 4 to 8 drag to the bag's own lane, and 9 drags to a random lane, which may
    // still be the right one. A DragOnly bag is dragged on 0 to 3 as well.
    if (choice < 4 && bag.ExtractionState != ExtractionState::DragOnly) {
        Tap(bag);
        Wait();
    } else {
        DropOn(bag, choice < 9 ? bag.Color : AllBagColors[random.Next(AllBagColors.size())]);
    }
}

} // namespace ostravel
