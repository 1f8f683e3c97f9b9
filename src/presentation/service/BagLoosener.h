#pragma once

#include "pilot/PilotFamily.h"

#include <map>

namespace ostravel {

class AirTraffic;

/// Finds the service cart a way to get a bag out of the heap, and works the bag loose when there is none.
class BagLoosener : PilotFamily {
public:
    BagLoosener(const PilotContext& context, const AirTraffic& air) : PilotFamily(context), air(air) {}

    /// Straight up when that is clear, else whatever the solver finds.
    ExtractionPlan ServiceExtractionPlan(const PilotBag& bag) const;
    /// Pushes the bag up and toward the middle of the heap until it could leave, or for 1.6 s.
    Sequence ServiceLoosenBag(Handle<PilotBag> selected);

    /// When the bag was last loosened, counting from 1; 0 for never.
    int AssistTurnOf(PilotBag& bag) const;
    /// It has just been worked loose, and must be taken before it falls back.
    bool IsAssisted(const PilotBag& bag) const { return serviceAssisted.Get() == &bag; }
    void ForgetAssisted() { serviceAssisted = nullptr; }
    void Reset();

private:
    bool CanStartLeaving(const PilotBag& bag) const;
    void Push(RigidBody& body, float startHeight, float elapsed) const;

    const AirTraffic& air;
    Handle<PilotBag> serviceAssisted;
    std::map<Handle<PilotBag>, int> assistOrder;
    int assistTurn = 0;
};

} // namespace ostravel
