/*
 * Holds the lists by which components and sequences get their turns, and those of what is to be
 * destroyed. Enrol lists a component under each hook it has and as unstarted, and the hook passes
 * skip it until it has started. Components and objects are held by handles that turn null when the
 * target goes, while sequence runs are owned here until they end.
 */
#include "engine/scene/Scheduler.h"

#include "engine/core/Guarded.h"
#include "engine/scene/SequenceRun.h"

namespace ostravel {
namespace {

using Components = std::vector<Handle<Component>>;

struct State {
    Components unstarted, physicsStep, frame, lateFrame, doomedComponents;
    std::vector<Handle<SceneObject>> doomedObjects;
    std::vector<std::shared_ptr<SequenceRun>> runs;
} state;

/// The list may grow meanwhile. Those that join, like those enabled too late to start, wait for the next pass.
void CallEach(Components& components, void (Component::*hook)()) {
    std::erase(components, nullptr);
    for (std::size_t i = 0, count = components.size(); i < count; ++i) {
        Component* component = components[i].Get();
        if (component && component->IsLive() && component->HasStarted()) Guarded([&] { (component->*hook)(); });
    }
}

void ResumeSequences(SequenceRun::Phase phase) {
    // A sequence begun during the pass has already run to its first wait in Start, so its next
    // turn is in a later pass. Ended runs are erased only afterwards, so no index shifts.
    for (std::size_t i = 0, count = state.runs.size(); i < count; ++i)
        if (SequenceRun& run = *state.runs[i]; run.IsDue(phase)) run.Resume();
    std::erase_if(state.runs, [](const auto& run) { return !run->IsRunning(); });
}

} // namespace

void Scheduler::Enrol(Component& component, SceneObject::Hooks hooks) {
    // Needed even without a start hook, since CallEach passes over whatever has not started.
    if (hooks.start || hooks.physicsStep || hooks.frame || hooks.lateFrame) state.unstarted.emplace_back(component);
    if (hooks.physicsStep) state.physicsStep.emplace_back(component);
    if (hooks.frame) state.frame.emplace_back(component);
    if (hooks.lateFrame) state.lateFrame.emplace_back(component);
}

SequenceHandle Scheduler::Start(const Component& owner, Sequence sequence) {
    // A copy of the pointer, since the sequence may start others and so move the list's elements.
    const auto run = state.runs.emplace_back(std::make_shared<SequenceRun>(owner, std::move(sequence)));
    run->Resume();
    return SequenceHandle(run);
}

void Scheduler::StopSequencesOf(const Component& owner) {
    // The size is read anew each time, as the clean-up of a stopped sequence may start another for
    // the same owner.
    for (std::size_t i = 0; i < state.runs.size(); ++i)
        if (SequenceRun& run = *state.runs[i]; run.BelongsTo(owner)) run.Stop();
}

void Scheduler::DestroyLater(SceneObject& object) {
    state.doomedObjects.emplace_back(object);
}

void Scheduler::DestroyLater(Component& component) {
    state.doomedComponents.emplace_back(component);
}

void Scheduler::BeforePhysicsStep() {
    StartNewComponents();
    CallEach(state.physicsStep, &Component::OnPhysicsStep);
}

void Scheduler::AfterPhysicsStep() {
    ResumeSequences(SequenceRun::Phase::PhysicsStep);
}

void Scheduler::StartNewComponents() {
    for (std::size_t i = 0; i < state.unstarted.size(); ++i)
        if (Component* component = state.unstarted[i].Get()) component->StartOnce();
    std::erase_if(state.unstarted, [](const auto& component) { return !component || component->HasStarted(); });
}

void Scheduler::RunFrame() {
    // A component created in OnFrame can be started below and get its OnLateFrame in this frame,
    // but its first OnFrame comes in the next.
    CallEach(state.frame, &Component::OnFrame);
    ResumeSequences(SequenceRun::Phase::Frame);
    StartNewComponents();
    CallEach(state.lateFrame, &Component::OnLateFrame);
}

void Scheduler::DestroyDoomed() {
    // All are told before any goes, and what they doom in turn goes with them.
    for (std::size_t objects = 0, components = 0;
         objects < state.doomedObjects.size() || components < state.doomedComponents.size();) {
        // Retire may lengthen either list, so the loop ends only when both indexes have caught up.
        if (components < state.doomedComponents.size()) {
            if (Component* component = state.doomedComponents[components++].Get()) component->Retire();
        } else if (SceneObject* object = state.doomedObjects[objects++].Get()) {
            object->Retire();
        }
    }
    // Components go before objects, since removing one needs its object. Each list is moved out
    // first, so that whatever is doomed meanwhile does not disturb the walk.
    for (const auto& component : std::exchange(state.doomedComponents, {}))
        if (component) component->Object().Remove(*component);
    // An object that has already gone, as when it was listed twice, gives null here, and deleting
    // null does nothing.
    for (const auto& object : std::exchange(state.doomedObjects, {})) delete object.Get();
}

void Scheduler::Reset() {
    state = {};
}

int Scheduler::SequenceCount() {
    return static_cast<int>(state.runs.size());
}

} // namespace ostravel
