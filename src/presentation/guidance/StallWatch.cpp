/*
 * Measures how far the held bag trails the finger, and after a short stall searches around the bag
 * for a free move. The first Probe starts the stall clock; later ones search at intervals and
 * store the edge they find. Without EndStall in between, a new lag would count from the start of
 * the old one.
 */
#include "presentation/guidance/StallWatch.h"

#include "foundation/AdGamePause.h"
#include "pilot/heap/Compass.h"
#include "pilot/heap/LuggageExtractionSolver.h"

namespace ostravel {
namespace {

// Of the screen's width.
constexpr float LagLimit = 0.018f * 1.4f;
constexpr float ProbeReach = 0.055f;

constexpr float StallSeconds = 0.12f, ProbeInterval = 0.22f;
constexpr float ShortestEdge = 0.08f, LongestEdge = 0.32f; // world units
constexpr float LiftBonus = 2;                             // as much as the finger's direction can ever count

} // namespace

float StallWatch::GripScreenError() const {
    return hold.HeldBag ? Distance(stage.ToScreen(hold.HeldBag->Position()), hold.WantedScreenPoint()) : 0;
}

bool StallWatch::IsLagging() const {
    return hold.dragging && GripScreenError() > LagLimit * stage.ScreenSize().x;
}

// Needs a held bag once the stall is due. With lag from 0 s on, the first search comes at about
// 0.12 s and the next 0.22 s after it.
bool StallWatch::Probe() {
    const float now = AdGamePause::UnscaledTime();
    if (!clarityStalledSince) clarityStalledSince = now;
    if (!IsStalled() || now < clarityProbeAt) return false;
    clarityProbeAt = now + ProbeInterval;
    clarityEdge = ClarityFindOpenEdge(*hold.HeldBag);
    return true;
}

bool StallWatch::IsStalled() const {
    return clarityStalledSince && AdGamePause::UnscaledTime() - *clarityStalledSince >= StallSeconds;
}

Vec3 StallWatch::ClarityFindOpenEdge(const PilotBag& bag) const {
    const Vec3 start = bag.Position();
    const Vec2 screen = stage.ToScreen(start);
    const Vec2 intent = Normalized(hold.WantedScreenPoint() - screen);
    Vec3 best;
    float bestScore = -Infinity;
    for (const Vec2& direction : Compass) {
        const Vec2 probe = screen + direction * (ProbeReach * stage.ScreenSize().x);
        const Vec3 edge = ClampLength(stage.DirectAtHeight(probe, hold.directSeatHeight) - start, LongestEdge);
        if (Length(edge) < ShortestEdge || !LuggageExtractionSolver::CanSweep(bag, start, start + edge)) continue;
        const Vec3 lifted = stage.DirectAtHeight(stage.ToScreen(start + edge), heap.carryHeight);
        const bool liftable = LuggageExtractionSolver::CanSweep(bag, start + edge, lifted);
        // The pull counts for -1 to 1, so a liftable edge straight against it still gets -1 + 2 =
        // 1, as much as the best edge that cannot be lifted.
        const float score = Dot(intent, direction) + (liftable ? LiftBonus : 0);
        if (score <= bestScore) continue;
        bestScore = score;
        best = edge;
    }
    // Still zero when no direction passed, which HasOpenEdge reads as none.
    return best;
}

void StallWatch::EndStall() {
    clarityStalledSince.reset();
    ForgetEdge();
}

void StallWatch::Reset() {
    EndStall();
    // EndStall alone leaves this time standing, so a new stall may have to wait out the old
    // interval.
    clarityProbeAt = 0;
}

} // namespace ostravel
