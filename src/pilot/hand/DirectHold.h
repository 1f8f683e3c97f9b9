#pragma once

#include "pilot/flight/ThrowGesture.h"
#include "pilot/hand/DropTargets.h"
#include "pilot/heap/GripRules.h"

namespace ostravel {

/// Moves the bag that the shipped hand holds: sliding and pushing through the heap until it can be lifted, then on the
/// carry plane.
class DirectHold : PilotFamily {
public:
    DirectHold(const PilotContext& context, const GripRules& grip, DropTargets& targets, ThrowGesture& gesture)
        : PilotFamily(context), grip(grip), targets(targets), gesture(gesture) {}

    /// The held bag stops being the physics'. Once a hold.
    void DirectBeginHold();
    /// One frame of a hold that has begun.
    void Advance();

private:
    void FollowFinger(PilotBag& bag);
    Vec3 UnderFinger() const;
    void DirectTryRelease(PilotBag& bag);
    void DirectMove(PilotBag& bag, Vec3 target, bool push);
    /// Returns the sum of the directions in which they push back.
    Vec3 PushNeighbors(const PilotBag& bag, Vec3 probe);
    void Push(const Collider& neighbor, Vec3 direction, Vec3 from);
    void SlideAlong(PilotBag& bag, Vec3 rest, Vec3 resistance);
    void DirectAdvanceLift(PilotBag& bag);
    void TryReseat(PilotBag& bag, Vec3 position);
    void ShowTension(PilotBag& bag, Vec3 before);

    const GripRules& grip;
    DropTargets& targets;
    ThrowGesture& gesture;
    std::vector<const RigidBody*> directPushed; // by the current move
};

} // namespace ostravel
