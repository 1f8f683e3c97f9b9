/*
 * Changes the shared hold record as a touch goes on: Take on the press, Begin once the hold proper
 * starts, LetGo at its end. Begin needs the bag that Take has set.
 */
#include "pilot/hand/Hold.h"

#include "pilot/heap/Heap.h"

namespace ostravel {

void Hold::Take(PilotBag& bag, ExtractionPlan plan, Vec2 point, Vec2 bagScreenPoint) {
    // Clears the flags of the previous hold that are not set below.
    LetGo();
    HeldBag = bag;
    heldPlan = std::move(plan);
    heldRotation = bag.Rotation();
    heldTarget = bag.Position();
    pressScreen = lastPointer = point;
    feelGrabScreenOffset = bagScreenPoint - point;
    feelStallTime = 0;
    dragging = feelPullCommitted = directAutoLift = directArrivalHold = false;
    directSeatHeight = bag.Position().y;
    directArrivalHeight = 0;
}

void Hold::Begin(const Heap& heap) {
    holdStarted = true;
    holdTrail.clear();
    grabSnapshot.clear();
    for (PilotBag& bag : heap.Remaining()) grabSnapshot.emplace(bag, *bag.Body);
    feelHeldCollisionBefore = HeldBag->Body->Settings().collisionDetection;
}

// The snapshot and the trail outlive the hold, until the next Begin empties them.
void Hold::LetGo() {
    HeldBag = nullptr;
    holdStarted = holdExtracted = feelSupportReleased = feelQueued = feelReturning = false;
    CurrentDropColor.reset();
}

void Hold::ForgetTouch() {
    taps.Forget();
    feelTouchId = NoTouch;
}

} // namespace ostravel
