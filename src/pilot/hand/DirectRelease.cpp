/*
 * Ends a hold and decides what becomes of the bag. DirectDrop reads all it needs from the hold,
 * hands the bag back to the physics, clears the shared state, and only then sends a carried bag
 * on. A bag that was not carried is simply let go where it is.
 */
#include "pilot/hand/DirectRelease.h"

#include "hall/HybridPlayfield.h"

namespace ostravel {

bool DirectRelease::IsCarried() const {
    return hold.holdExtracted && (!hold.directArrivalHold || hold.dragging);
}

void DirectRelease::DirectDrop(bool allowThrow) {
    if (!hold.HeldBag) return;
    PilotBag& bag = *hold.HeldBag;
    const bool begun = hold.holdStarted;
    const bool carried = IsCarried();
    // Both the carried state and the velocity are read here because LetGo and ThrowResetSamples
    // below erase what they are made from.
    const auto throwVelocity = carried && allowThrow ? gesture.ThrowReleaseVelocity() : std::nullopt;

    if (begun) presentation.guidance->FinishClearOwnedCue(bag);
    presentation.feel->FeelPresentationReset(true);
    if (begun) bag.HandBackToPhysics({}, {});
    hold.LetGo();
    heap.IsBusy = false;
    DirectEndOwnership();
    gesture.ThrowResetSamples();
    if (carried) SendOff(bag, throwVelocity);
    if (begun) afterDrop.Restart();
}

// A throw takes precedence over any lane below the bag. Without one, the bag is slung back if it
// is over a lane that does not take it, or outside the heap's area; otherwise it just falls.
void DirectRelease::SendOff(PilotBag& bag, std::optional<Vec3> throwVelocity) {
    air.DirectTrackLanding(bag);
    if (throwVelocity) return flights.ThrowBegin(bag, *throwVelocity);
    const DropTargets::Target target = targets.FeelDropAt(stage.ToScreen(bag.Position()));
    ConveyorLane* wrongLane = target.Takes(bag) ? nullptr : target.lane;
    if (wrongLane || IsOutside(bag)) slingshot.DirectStartReturn(bag, wrongLane);
}

// The fixed limits serve stages without a hybrid field, and reach farther toward +z than toward
// -z.
bool DirectRelease::IsOutside(const PilotBag& bag) const {
    if (const HybridPlayfield* field = stage.HybridField()) return !field->Contains(bag.Position(), 0);
    const Vec3 local = bag.Position() - stage.PileCenter();
    return local.z < -2.7f || local.z > 3.6f || std::abs(local.x) > 2.8f;
}

void DirectRelease::DirectEndOwnership() {
    hold.taps.Forget();
    hold.directAutoLift = hold.dragging = hold.directArrivalHold = false;
    hold.directArrivalHeight = 0;
    presentation.guidance->ClarityForgetEdge();
}

} // namespace ostravel
