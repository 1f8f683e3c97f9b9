#pragma once

#include "engine/scene/Sequence.h"

#include <vector>

namespace ostravel {

class Component;

/// A started sequence, with those now nested in it.
class SequenceRun {
public:
    enum class Phase { Frame, PhysicsStep };

    SequenceRun(const Component& owner, Sequence sequence);
    SequenceRun(const SequenceRun&) = delete;
    SequenceRun& operator=(const SequenceRun&) = delete;
    ~SequenceRun() { Unwind(); }

    bool BelongsTo(const Component& component) const { return owner == &component; }
    bool IsRunning() const { return !stopped && !levels.empty(); }
    bool IsDue(Phase phase) const;
    /// Runs up to the next wait. An error is logged and ends the run.
    void Resume();
    void Stop();

private:
    bool IsHeld() const;
    /// False when the innermost level has begun to wait.
    bool TakeStep();
    void BeginWait(SequenceWait next);
    void PopLevel();
    void Unwind();

    const Component* owner;
    std::vector<Sequence::Coroutine> levels; // owned; the innermost is last
    SequenceWait::Kind waitKind = SequenceWait::Kind::Frame;
    int waitFrame = 0;
    double dueTime = 0;
    bool stepping = false;
    bool stopped = false;
};

} // namespace ostravel
