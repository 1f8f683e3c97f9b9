#pragma once

#include "engine/scene/SceneObject.h"

namespace ostravel {

/// Decides who is called when: the components' per-frame hooks, oldest first, their sequences, and the destruction
/// that waits for the end of the frame.
class Scheduler {
public:
    // For objects and components.
    static void Enrol(Component& component, SceneObject::Hooks hooks);
    static SequenceHandle Start(const Component& owner, Sequence sequence);
    static void StopSequencesOf(const Component& owner);
    static void DestroyLater(SceneObject& object);
    static void DestroyLater(Component& component);

    // For the frame loop, in this order.
    static void BeforePhysicsStep();
    static void AfterPhysicsStep();
    static void StartNewComponents();
    static void RunFrame();
    static void DestroyDoomed();

    static void Reset();
    static int SequenceCount();
};

} // namespace ostravel
