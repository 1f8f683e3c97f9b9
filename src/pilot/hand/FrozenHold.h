#pragma once

#include "pilot/hand/HoldHistory.h"

namespace ostravel {

/// A hold outside the shipped game, during which the rest of the heap stands still.
class FrozenHold : PilotFamily {
public:
    FrozenHold(const PilotContext& context, HoldHistory& history) : PilotFamily(context), history(history) {}

    /// Freezes the heap and switches the held bag's contacts off. Once a hold.
    void BeginLikenessHold();
    /// The same with contacts on, a film, and a plan that suits the finger's first movement.
    void FeelBeginHold(Vec2 intent);
    /// Asks for a way out in that screen direction; true when one was found and has become the held plan.
    bool Replan(Vec2 intent);
    Vec2 FeelPlannedIntent() const { return feelPlannedIntent; }
    /// Lets the heap fall into the gap. Once a hold.
    void ReleaseFeelSupport();

    /// The drag from `start` that the plan's first leg asks for, kept on the screen.
    Vec2 ExtractionGesture(const ExtractionPlan& plan, Vec2 start) const;

private:
    HoldHistory& history;
    Vec2 feelPlannedIntent;
};

} // namespace ostravel
