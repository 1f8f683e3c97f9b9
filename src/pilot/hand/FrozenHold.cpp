/*
 * Runs a hold during which the other bags are kinematic, from the first movement until the held
 * bag no longer supports them. Starting a hold takes the snapshot and then freezes the heap;
 * ReleaseFeelSupport gives each remaining bag its recorded motion back. The plan and the finger
 * gesture that goes with it are replaced together, so they always describe the same way out.
 */
#include "pilot/hand/FrozenHold.h"

#include "pilot/heap/GripRules.h"
#include "pilot/heap/LuggageExtractionSolver.h"

namespace ostravel {

void FrozenHold::BeginLikenessHold() {
    if (hold.holdStarted) return;
    // The snapshot has to be taken before the loop, or it would record the frozen bodies and there
    // would be no motion to restore.
    hold.Begin(heap);
    for (PilotBag& bag : heap.Remaining()) {
        bag.Body->Settings().interpolation = BodyInterpolation::None;
        bag.Body->SetKinematic(true);
    }
    hold.HeldBag->EnableBagContacts(false);
    hold.holdTrail.push_back(hold.HeldBag->Position());
}

void FrozenHold::FeelBeginHold(Vec2 intent) {
    constexpr float TellingMove = 2; // pixels
    if (hold.holdStarted) return;
    feelPlannedIntent = intent;
    // A movement of two pixels or less says too little about direction to plan by. If replanning
    // fails, the earlier plan stays.
    if (hold.heldPlan.State == ExtractionState::DragOnly && Length(intent) > TellingMove) Replan(intent);
    hold.heldGesture = ExtractionGesture(hold.heldPlan, hold.pressScreen);
    BeginLikenessHold();
    hold.HeldBag->TakeFromPhysics();
    // BeginLikenessHold has just switched the contacts off.
    hold.HeldBag->EnableBagContacts(true);
    history.Begin();
}

bool FrozenHold::Replan(Vec2 intent) {
    feelPlannedIntent = intent;
    ExtractionPlan plan = LuggageExtractionSolver::Evaluate(*hold.HeldBag, stage.PilotCamera(), heap.carryHeight,
                                                            intent, GripRules::FeelPickPatchRadius);
    // The held plan is untouched on failure, but the intent is already remembered as the last one
    // asked for.
    if (plan.State == ExtractionState::Blocked) return false;
    hold.heldPlan = std::move(plan);
    hold.heldGesture = ExtractionGesture(hold.heldPlan, hold.pressScreen);
    return true;
}

void FrozenHold::ReleaseFeelSupport() {
    constexpr float WakeRadius = 3.2f;
    if (std::exchange(hold.feelSupportReleased, true)) return;
    ++heap.tally.ReleaseEventCount;
    // The gap is where the bag lay when the hold began, not where the finger has taken it since.
    const Vec3 gap = hold.grabSnapshot.at(hold.HeldBag).Position;
    for (const auto& [bag, pose] : hold.grabSnapshot) {
        if (hold.Holds(*bag) || bag->Removed) continue;
        bag->Body->Settings().interpolation = pose.Interpolation;
        pose.RestoreMotion(*bag->Body);
        // Bags that were kinematic before the hold stay so. Of the others, those near the gap are
        // woken so that they can fall into it, while distant sleepers go back to sleep.
        if (pose.Kinematic) continue;
        if (Distance(bag->Position(), gap) < WakeRadius)
            bag->Body->WakeUp();
        else if (pose.Sleeping)
            bag->Body->Sleep();
    }
    presentation.feel->FeelPresentationReleased(*hold.HeldBag);
    history.RecordFeelFrame(true);
}

// The plan needs at least two points. On a screen 1000 pixels wide the leg is kept between 80 and
// 200 pixels, then cut at the edges: from x = 900 straight to the right, (975 - 900) / 1.08 leaves
// about 69. The edge outranks the minimum, and a start beyond the margin still gets one pixel.
Vec2 FrozenHold::ExtractionGesture(const ExtractionPlan& plan, Vec2 start) const {
    constexpr float Overshoot = 1.08f; // the finger needs room to go a little farther
    const Vec2 size = stage.ScreenSize();
    const float margin = 0.025f * size.x;
    const Vec2 leg = stage.ToScreen(plan.Points.at(1)) - stage.ToScreen(plan.Points[0]);
    const Vec2 direction = Normalized(leg);
    float length = Clamp(Length(leg), 0.08f * size.x, 0.2f * size.x);
    for (const int axis : {0, 1}) {
        if (std::abs(direction[axis]) <= 0.001f) continue;
        const float edge = direction[axis] > 0 ? size[axis] - margin : margin;
        length = std::min(length, (edge - start[axis]) / (direction[axis] * Overshoot));
    }
    return direction * std::max(length, 1.0f);
}

} // namespace ostravel
