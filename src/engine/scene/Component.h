#pragma once

#include "engine/core/Handle.h"
#include "engine/scene/Sequence.h"
#include "engine/scene/SequenceHandle.h"

namespace ostravel {

class SceneObject;

/// A behaviour fixed to a scene object, made with SceneObject::Add. An error that escapes a hook is logged, and the
/// frame goes on.
class Component : public Tracked {
public:
    /// Not yet known in the constructor; OnCreate is the first hook that may ask.
    SceneObject& Object() const { return *object; }

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);
    /// Enabled, on an object that is active in the hierarchy.
    bool IsLive() const { return live; }
    /// At the end of the frame. Safe to repeat.
    void Destroy();

    /// Runs the sequence's first step now. It goes on while the component exists, live or not.
    SequenceHandle Run(Sequence sequence);
    void StopAllSequences();

    /// When it is added, whether or not the object is active.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before its first frame or physics step. An error here disables the component, which is only half built.
    virtual void OnStart() {}
    /// Before each physics step.
    virtual void OnPhysicsStep() {}
    virtual void OnFrame() {}
    /// After every OnFrame and after the sequences.
    virtual void OnLateFrame() {}
    virtual void OnAppFocus(bool /*focused*/) {}
    virtual void OnAppPause(bool /*paused*/) {}
    virtual void OnDisable() {}
    /// Its sequences have been stopped and it has been disabled; the objects that go with it still exist.
    virtual void OnDestroy() {}

    // For the scene.
    void AttachTo(SceneObject& owner) { object = &owner; }
    void RefreshLiveness();
    void StartOnce();
    bool HasStarted() const { return started; }
    void Retire();

private:
    SceneObject* object = nullptr;
    bool enabled = true;
    bool live = false;
    bool started = false;
    bool retired = false;
    bool ranSequences = false;
};

} // namespace ostravel
