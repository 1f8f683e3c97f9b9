#pragma once

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "pilot/PlayMode.h"

#include <vector>

namespace ostravel {

/// Runs the pilot's sequences, which in the shipped game stand still during a pause, and keeps what they made for the
/// current heap until the next one.
class PlayRunner {
public:
    PlayRunner(Component& owner, const PlayMode& mode) : owner(owner), mode(mode) {}

    /// The first step runs now, unless the game is paused.
    SequenceHandle StartPlayCoroutine(Sequence sequence);
    Sequence PlayRoutine(Sequence sequence) const;
    void StopAll() { owner.StopAllSequences(); }
    /// Gives up the game over a fault of packaging: reports it, stops the pilot and ends the program.
    void Fail(const std::exception& error);

    /// Outside the shipped game nothing is kept. Materials and meshes need no tracking: they go with their users.
    SceneObject& TrackCycleResource(SceneObject& object);
    void ClearCycleResources();

private:
    Component& owner;
    const PlayMode& mode;
    std::vector<Handle<SceneObject>> directCycleResources;
};

} // namespace ostravel
