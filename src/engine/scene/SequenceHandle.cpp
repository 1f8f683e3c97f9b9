/*
 * Forwards to a run through a weak pointer, so a handle whose run is gone counts as finished.
 */
#include "engine/scene/SequenceHandle.h"

#include "engine/scene/SequenceRun.h"

namespace ostravel {

void SequenceHandle::Stop() const {
    if (const auto target = run.lock()) target->Stop();
}

bool SequenceHandle::IsRunning() const {
    const auto target = run.lock();
    return target && target->IsRunning();
}

} // namespace ostravel
