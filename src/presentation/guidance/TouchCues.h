#pragma once

#include "pilot/hand/DropTargets.h"
#include "presentation/guidance/GameFeelCueGraphic.h"

namespace ostravel {

/// Notes what the finger has done and feeds the cue overlay with it. The shipped game keeps the overlay empty.
class TouchCues : PilotFamily {
public:
    TouchCues(const PilotContext& context, const DropTargets& targets) : PilotFamily(context), targets(targets) {}

    void Build();
    void Dispose();
    GameFeelCueGraphic* FeelGraphic() const { return feelGraphic.Get(); }

    void NoteGrab();
    void NotePull(const PilotBag& bag, Vec3 direction);
    void NoteTarget(ConveyorLane* lane, Vec3 targetWorld, bool valid);
    void ForgetTarget() { feelTargetLane = nullptr; }
    void NoteRefusal(Vec2 screenPoint);
    /// After a refusal: the bag that lies on the refused one.
    void NotePressure(const PilotBag& upper);
    void Reset();

    /// `pulling` while the grabbed bag is still in the heap.
    void Show(const PilotBag* grabbed, bool pulling);

private:
    static constexpr float LongAgo = -10;

    void GatherMarks();
    Rect BeltOf(const PilotBag* grabbed) const;
    std::optional<Vec2> ViewportSpan(Vec3 from, Vec3 to) const;
    Vec2 FeelPlanPullViewport(const ExtractionPlan& plan) const;

    const DropTargets& targets;
    Handle<GameFeelCueGraphic> feelGraphic;
    std::vector<GameFeelCueGraphic::Mark> feelMarks;
    ConveyorLane* feelTargetLane = nullptr;
    Vec3 feelTargetWorld;
    bool feelTargetValid = false;
    Vec2 feelGripViewport;
    Vec2 feelPullViewport;
    Vec2 feelBlockedViewport;
    float feelBlockedAt = LongAgo; // on the pause clock
    std::optional<Vec2> feelPressureUpperViewport;
};

} // namespace ostravel
