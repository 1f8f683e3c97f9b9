#pragma once

#include "engine/scene/SequenceHandle.h"
#include "pilot/hand/TapRecord.h"
#include "pilot/heap/BodyPose.h"
#include "pilot/heap/PilotBag.h"

#include <map>
#include <optional>

namespace ostravel {

struct Heap;

/// The finger and the bag under it; one of the two records that the pilot's families share.
struct Hold {
    static constexpr int NoTouch = -1;

    bool Holds(const PilotBag& bag) const { return HeldBag.Get() == &bag; }
    /// Where on the screen the finger wants the bag.
    Vec2 WantedScreenPoint() const { return lastPointer + feelGrabScreenOffset; }

    /// A press has found the bag, which has not moved yet.
    void Take(PilotBag& bag, ExtractionPlan plan, Vec2 point, Vec2 bagScreenPoint);
    /// Starts the hold proper: remembers how every remaining bag lies, and empties the trail.
    void Begin(const Heap& heap);
    /// Nothing is held any more.
    void LetGo();
    /// The rest of this touch reaches nothing, and the next tap is no second one.
    void ForgetTouch();

    Handle<PilotBag> HeldBag;
    ExtractionPlan heldPlan;
    Quat heldRotation;
    Vec3 heldTarget;
    bool holdStarted = false;
    bool holdExtracted = false; // the bag is free of the heap
    bool feelSupportReleased = false;
    bool feelPullCommitted = false;
    bool feelQueued = false; // its delivery has begun, and the finger no longer steers it
    bool feelReturning = false;
    float feelStallTime = 0;        // seconds for which a safe move has been blocked
    SequenceHandle feelTransaction; // its delivery or return
    std::optional<BagColorId> CurrentDropColor;

    // In screen pixels.
    int feelTouchId = NoTouch; // the one finger that is followed
    Vec2 pressScreen;
    Vec2 lastPointer;
    Vec2 feelGrabScreenOffset; // from the finger to the bag
    Vec2 heldGesture;          // what the plan's first leg asks of the finger
    bool dragging = false;
    TapRecord taps;

    // From the start of the hold.
    std::map<Handle<PilotBag>, BodyPose> grabSnapshot;
    std::vector<Vec3> holdTrail;
    CollisionDetection feelHeldCollisionBefore = CollisionDetection::Discrete;

    // The shipped hand's.
    float directSeatHeight = 0;     // the bag slides at this height until it is free
    bool directAutoLift = false;    // it is being sent to its lane
    bool directArrivalHold = false; // it was caught while the heap filled, at this height:
    float directArrivalHeight = 0;
};

} // namespace ostravel
