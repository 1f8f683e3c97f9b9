/*
 * Boils enabled, retired and the object's activity down to one live flag, whose changes call
 * OnEnable or OnDisable.
 */
#include "engine/scene/Component.h"

#include "engine/core/Guarded.h"
#include "engine/scene/Scheduler.h"

namespace ostravel {

void Component::SetEnabled(bool value) {
    enabled = value;
    RefreshLiveness();
}

void Component::Destroy() {
    Scheduler::DestroyLater(*this);
}

SequenceHandle Component::Run(Sequence sequence) {
    if (retired) return {};
    ranSequences = true;
    return Scheduler::Start(*this, std::move(sequence));
}

void Component::StopAllSequences() {
    if (ranSequences) Scheduler::StopSequencesOf(*this);
}

void Component::RefreshLiveness() {
    const bool wanted = enabled && !retired && object && object->IsActiveInHierarchy();
    if (live == wanted) return;
    // Set before the hook, so that a hook that changes the state again is compared with the new
    // value.
    live = wanted;
    Guarded([this] { live ? OnEnable() : OnDisable(); });
}

void Component::StartOnce() {
    if (!live || std::exchange(started, true)) return;
    if (!Guarded([this] { OnStart(); })) SetEnabled(false);
}

void Component::Retire() {
    // Set first, so that RefreshLiveness disables the component and OnDestroy cannot start
    // sequences.
    if (std::exchange(retired, true)) return;
    StopAllSequences();
    RefreshLiveness();
    Guarded([this] { OnDestroy(); });
}

} // namespace ostravel
