/*
 * Refreshes the bags' outlines at a limited rate and adds each bag's contour when it is first
 * looked at. With nothing held, a bag's cue must pass a quiet wait and then a steady wait before
 * it changes. With a bag held, only that bag is restyled, and the others in the heap keep the look
 * they had. Bags that leave the ready heap lose both cue and timing at once.
 */
#include "presentation/guidance/ContourCues.h"

#include "engine/core/ScopeExit.h"
#include "foundation/AdGamePause.h"
#include "hall/ConveyorLane.h"
#include "pilot/FinishLayer.h"
#include "pilot/heap/GripRules.h"
#include "presentation/guidance/StallWatch.h"

namespace ostravel {
namespace {

// Seconds. The waits keep a heap that is still creeping from flickering.
constexpr float RefreshInterval = 0.1f;
constexpr float QuietWait = 0.25f;
constexpr float ShowWait = 1.05f, HideWait = 0.2f;

} // namespace

void ContourCues::DirectAvailabilityGlow() {
    const float now = AdGamePause::UnscaledTime();
    if (now < directGlowAt) return;
    directGlowAt = now + RefreshInterval;
    const bool previous = grip.PerformanceBeginQuietNeighbours();
    // Puts the earlier state back however the refresh ends, an exception included.
    const ScopeExit restore([&] { grip.PerformanceEndQuietNeighbours(previous); });
    FinishContours();
}

void ContourCues::FinishContours() {
    finish.FinishInitialize();
    for (const Handle<PilotBag>& bag : heap.bags) {
        if (!bag) continue;
        BagSoftContour& contour = EnsureContour(*bag);
        // A busy heap clears cues only while nothing is held; during a hold the other bags stay as
        // they are.
        if (!LiesInReadyHeap(*bag) || (!hold.HeldBag && heap.IsBusy))
            FinishClearOwnedCue(*bag);
        else if (!hold.HeldBag)
            ShowIdle(*bag, contour);
        else if (hold.Holds(*bag) && hold.holdStarted)
            ShowHeld(*bag, contour);
    }
}

BagSoftContour& ContourCues::EnsureContour(PilotBag& bag) {
    Handle<BagSoftContour>& contour = finishContours[bag];
    if (!contour) {
        contour = bag.Object().Add<BagSoftContour>();
        contour->Initialize(bag, finish.ContourMaterial(), finish.MaskMaterial(), finish.HaloMaterial());
    }
    return *contour;
}

bool ContourCues::LiesInReadyHeap(PilotBag& bag) const {
    return heap.IsReady && !heap.IsFilling && !bag.Removed && bag.IsActive() && !air.IsReturning(bag);
}

void ContourCues::ShowHeld(const PilotBag& bag, BagSoftContour& contour) const {
    // Warm means that the lane is closed, or that the bag is stalled with no open edge to pull
    // toward.
    const bool warm = !heap.LaneOf(bag.Color).IsOperational() || (stall.IsStalled() && !stall.HasOpenEdge());
    contour.SetStyle(warm ? ClarityWarm : ClarityFree, stall.OpenEdge(), bag.VisualBounds().center);
    contour.SetVisible(!hold.holdExtracted);
}

void ContourCues::ShowIdle(PilotBag& bag, BagSoftContour& contour) {
    const bool visible = FinishStableIdleCue(bag, contour.Visible());
    if (visible) contour.SetStyle(ClarityFree, {}, bag.VisualBounds().center);
    contour.SetVisible(visible);
}

bool ContourCues::FinishStableIdleCue(PilotBag& bag, bool currentlyVisible) {
    IdleCueTiming& timing = idleCueTimings[bag];
    if (!grip.DirectPickStable(bag)) {
        timing = {};
        // Movement restarts both waits but leaves the outline as it is, since hiding it here would
        // make it flicker.
        return currentlyVisible;
    }
    const float now = AdGamePause::UnscaledTime();
    if (!timing.QuietSince) timing.QuietSince = now;
    if (now - *timing.QuietSince < QuietWait) return currentlyVisible;

    const bool candidate = bag.ExtractionState == ExtractionState::Tap && heap.LaneOf(bag.Color).IsOperational();
    // Each flip restarts the wait, so a bag that keeps switching never changes its outline.
    if (!timing.CandidateSince || candidate != timing.Candidate) {
        timing.Candidate = candidate;
        timing.CandidateSince = now;
    }
    return now - *timing.CandidateSince >= (candidate ? ShowWait : HideWait) ? candidate : currentlyVisible;
}

void ContourCues::FinishFreezeIdleCues() {
    // Clears the waits but not the outlines, which keep their present state meanwhile.
    for (auto& [bag, timing] : idleCueTimings) timing = {};
}

void ContourCues::FinishClearOwnedCue(PilotBag& bag) {
    idleCueTimings.erase(bag);
    Hide(bag);
}

void ContourCues::Hide(PilotBag& bag) {
    if (BagSoftContour* contour = ContourOf(bag)) contour->SetVisible(false);
}

void ContourCues::Reset() {
    // Hidden before the handles go, because the components stay on their bags and could not be
    // reached from here afterwards.
    for (const auto& [bag, contour] : finishContours)
        if (contour) contour->SetVisible(false);
    finishContours.clear();
    idleCueTimings.clear();
}

BagSoftContour* ContourCues::ContourOf(PilotBag& bag) const {
    const auto found = finishContours.find(bag);
    return found == finishContours.end() ? nullptr : found->second.Get();
}

bool ContourCues::IsContourVisible(PilotBag& bag) const {
    const BagSoftContour* contour = ContourOf(bag);
    return contour && contour->Visible();
}

} // namespace ostravel
