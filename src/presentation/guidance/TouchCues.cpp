/*
 * Collects what the hand does and hands it over as one set of cues. The Note methods store the
 * grip, the pull, the target and the last refusal as they happen, mostly as fractions of the
 * screen so that they fit the overlay. Show then adds marks for the bags that can be taken and
 * presents everything together. Build must have run before Show, which uses the graphic unchecked.
 */
#include "presentation/guidance/TouchCues.h"

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "foundation/AdGamePause.h"
#include "foundation/ui/PresentationUI.h"
#include "hall/ConveyorLane.h"
#include "pilot/heap/GripRules.h"
#include "pilot/heap/LuggageExtractionSolver.h"

namespace ostravel {
namespace {

constexpr float RefusalSeconds = 0.42f;

} // namespace

void TouchCues::Build() {
    SceneObject& canvas = stage.Root().CreateChild("P9 availability and belt guidance");
    canvas.Add<Canvas>(CanvasSettings{.camera = stage.PilotCamera(), .planeDistance = 0.52f, .sortingOrder = 5102});
    feelGraphic = PresentationUI::Draw<GameFeelCueGraphic>(canvas, "Local cues", {0, 0}, {1, 1});
    feelGraphic->SetMaskable(false);
}

void TouchCues::Dispose() {
    // The parent is the canvas made in Build, so the canvas goes together with its graphic.
    if (feelGraphic) feelGraphic->Object().Parent()->Destroy();
}

void TouchCues::NoteGrab() {
    // Pixels become fractions by axis: a press at (270, 960) on a screen of 1080 by 1920 gives
    // (0.25, 0.5). The press point and the held plan must be set before this call.
    feelGripViewport = hold.pressScreen / stage.ScreenSize();
    feelPullViewport = FeelPlanPullViewport(hold.heldPlan);
    ForgetTarget();
}

void TouchCues::NotePull(const PilotBag& bag, Vec3 direction) {
    // A move too short to show on screen keeps the previous direction.
    feelPullViewport = ViewportSpan(bag.Position(), bag.Position() + direction).value_or(feelPullViewport);
}

void TouchCues::NoteTarget(ConveyorLane* lane, Vec3 targetWorld, bool valid) {
    feelTargetLane = lane;
    feelTargetWorld = targetWorld;
    feelTargetValid = valid;
}

void TouchCues::NoteRefusal(Vec2 screenPoint) {
    feelBlockedViewport = screenPoint / stage.ScreenSize();
    feelBlockedAt = AdGamePause::UnscaledTime();
    // Forgets the bag that pressed on the last refused one, so NotePressure has to come after
    // NoteRefusal.
    feelPressureUpperViewport.reset();
}

void TouchCues::NotePressure(const PilotBag& upper) {
    const std::optional<Vec2> point =
        LuggageExtractionSolver::TryGetComfortablePickPoint(upper, stage.PilotCamera(), GripRules::FeelPickPatchRadius);
    // Without a comfortable point on the upper bag the cue stays as it was, which is none right
    // after a refusal.
    if (point) feelPressureUpperViewport = *point / stage.ScreenSize();
}

void TouchCues::Reset() {
    feelMarks.clear();
    // Puts the last refusal far enough back for its cue to have faded.
    feelBlockedAt = LongAgo;
    if (feelGraphic) feelGraphic->Clear();
}

void TouchCues::Show(const PilotBag* grabbed, bool pulling) {
    feelMarks.clear();
    // Marks are gathered only while the heap is at rest and the hand is empty; otherwise the list
    // stays empty and the old marks vanish.
    if (heap.IsReady && !heap.IsBusy && !hold.HeldBag) GatherMarks();
    if (pulling) feelPullViewport = FeelPlanPullViewport(hold.heldPlan);
    // The blocked cue fades from 1 at the refusal to 0 after 0.42 s, and is at one half after 0.21
    // s.
    const float refusalAge = AdGamePause::UnscaledTime() - feelBlockedAt;
    feelGraphic->Present(feelMarks, {.belt = BeltOf(grabbed),
                                     .showTarget = feelTargetLane != nullptr,
                                     .target = stage.PilotCamera().WorldToViewport(feelTargetWorld),
                                     .validTarget = feelTargetValid,
                                     .pulling = pulling,
                                     .grip = feelGripViewport,
                                     .direction = feelPullViewport,
                                     .blockedPoint = feelBlockedViewport,
                                     .blockedOpacity = 1 - SmoothStep(refusalAge / RefusalSeconds),
                                     .pressureUpperPoint = feelPressureUpperViewport});
}

void TouchCues::GatherMarks() {
    for (const auto& [bag, plan] : heap.extractionPlans) {
        // Plans can outlast their bags, so entries without a bag or with a removed one are passed
        // over.
        if (!bag || bag->Removed || plan.State == ExtractionState::Blocked) continue;
        feelMarks.push_back({.Point = plan.PickPoint / stage.ScreenSize(),
                             .PullDirection = FeelPlanPullViewport(plan),
                             .PullOnly = plan.State == ExtractionState::DragOnly,
                             .Closed = !heap.LaneOf(bag->Color).IsOperational()});
    }
}

// An empty area means no belt to show: nothing is grabbed, the bag is gone or its lane is out of
// order.
Rect TouchCues::BeltOf(const PilotBag* grabbed) const {
    if (!grabbed || grabbed->Removed) return {};
    const ConveyorLane& lane = heap.LaneOf(grabbed->Color);
    return lane.IsOperational() ? targets.FeelLaneAcceptanceViewport(lane) : Rect();
}

std::optional<Vec2> TouchCues::ViewportSpan(Vec3 from, Vec3 to) const {
    const Vec2 pixels = stage.ToScreen(to) - stage.ToScreen(from);
    // The limit is on the squared length, so anything up to a tenth of a pixel counts as no
    // direction.
    if (SquaredLength(pixels) <= 0.01f) return std::nullopt;
    return pixels / stage.ScreenSize();
}

Vec2 TouchCues::FeelPlanPullViewport(const ExtractionPlan& plan) const {
    // Only the first leg of the path counts; a plan with fewer than two points has no direction.
    return plan.Points.size() < 2 ? Vec2() : ViewportSpan(plan.Points[0], plan.Points[1]).value_or(Vec2());
}

} // namespace ostravel
