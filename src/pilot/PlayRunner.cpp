/*
 * Starts sequences on the owning component, wrapping them in the shipped game so that an ad pause
 * holds them, and remembers the scene objects made for one heap until they are cleared together.
 */
#include "pilot/PlayRunner.h"

#include "engine/core/Log.h"
#include "engine/host/Application.h"
#include "foundation/AdGamePause.h"

namespace ostravel {

SequenceHandle PlayRunner::StartPlayCoroutine(Sequence sequence) {
    return owner.Run(PlayRoutine(std::move(sequence)));
}

Sequence PlayRunner::PlayRoutine(Sequence sequence) const {
    if (!mode.DirectTouch()) return sequence;
    return std::move(sequence).HeldWhile(AdGamePause::Active);
}

void PlayRunner::Fail(const std::exception& error) {
    Log::Write(LogLevel::Error, error.what());
    owner.SetEnabled(false);
    owner.StopAllSequences();
    Application::Quit(EXIT_FAILURE);
}

SceneObject& PlayRunner::TrackCycleResource(SceneObject& object) {
    if (mode.DirectTouch()) directCycleResources.emplace_back(object);
    return object;
}

void PlayRunner::ClearCycleResources() {
    // The exchange empties the member before anything is destroyed, so the loop walks a list that
    // nobody else can change.
    for (const auto& object : std::exchange(directCycleResources, {})) {
        // The object may already have been destroyed elsewhere.
        if (!object) continue;
        object->SetActive(false);
        object->Destroy();
    }
}

} // namespace ostravel
