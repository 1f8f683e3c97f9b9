/*
 * Finds a way around an obstacle when the held bag has stalled on its way to the goal.
 * TryFeelDetour tests intermediate points around the bag, a few in each frame, until both legs of
 * a route are free. FeelDetourStepTarget then steers to that point first and to the goal
 * afterwards. The search record carries the position in the candidate list, the limits on
 * searching and the chosen point from one frame to the next.
 */
#include "pilot/hand/SafeDetour.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "foundation/AdGamePause.h"
#include "pilot/heap/LuggageExtractionSolver.h"

namespace ostravel {
namespace {

constexpr std::array FeelDetourRadii{0.15f, 0.30f, 0.55f, 0.85f};
constexpr std::array<float, 8> Turns{0, 45, -45, 90, -90, 135, -135, 180}; // from the way to the finger
// Four radii times eight turns make 32 candidates, so a full search takes eight frames at four a
// frame.
constexpr int Candidates = FeelDetourRadii.size() * Turns.size();
constexpr int CandidatesAFrame = 4;
constexpr int MostSearches = 2;
constexpr float StallBeforeSearch = 0.075f;
constexpr float SearchGap = 0.12f;
constexpr float Reached = 0.012f;

bool CanGoBy(const PilotBag& bag, Vec3 from, Vec3 via, Vec3 goal) {
    return LuggageExtractionSolver::CanSweep(bag, from, via) && LuggageExtractionSolver::CanSweep(bag, via, goal);
}

} // namespace

// The route is swept again at each call, since the bags around it may have moved. Once the point
// is reached or the route blocked, the detour is off and stays off until TryFeelDetour finds
// another.
Vec3 SafeDetour::FeelDetourStepTarget(const PilotBag& bag, Vec3 from, Vec3 goal) {
    search.feelDetourActive = search.feelDetourActive && hold.feelSupportReleased &&
                              Distance(from, search.feelDetourVia) > Reached &&
                              CanGoBy(bag, from, search.feelDetourVia, goal);
    return search.feelDetourActive ? search.feelDetourVia : goal;
}

std::optional<Vec3> SafeDetour::TryFeelDetour(const PilotBag& bag, Vec3 from, Vec3 goal) {
    if (!MaySearchNow()) return std::nullopt;
    const float heading = Heading(from);
    for (int tried = 0; tried < CandidatesAFrame && search.feelDetourCandidate < Candidates; ++tried) {
        // The counter outlives the call, so the next frame goes on where this one stopped. Short
        // detours come first, and within a radius the straight way: candidate 10 is turn 10 % 8 =
        // 2, or -45 degrees, at radius 10 / 8 = 1, or 0.30.
        const int index = search.feelDetourCandidate++;
        const float angle = heading + Radians(Turns[index % Turns.size()]);
        const Vec3 via = from + Vec3(std::sin(angle), 0, std::cos(angle)) * FeelDetourRadii[index / Turns.size()];
        if (!FeelDetourInView(bag, via) || !FeelDetourInView(bag, goal) || !CanGoBy(bag, from, via, goal)) continue;
        search.feelDetourVia = via;
        search.feelDetourActive = true;
        search.feelDetourSearching = false;
        Log::Info("P9 safe detour bag={}, search={}, from={}, via={}, goal={}", bag.Id, search.feelDetourSearches,
                  ToString(from), ToString(via), ToString(goal));
        return via;
    }
    // With the list used up, the search ends and the next has to wait out the gap.
    if (search.feelDetourCandidate == Candidates) FeelDetourMadeProgress();
    return std::nullopt;
}

bool SafeDetour::MaySearchNow() {
    if (!mode.gameFeel || !hold.feelSupportReleased || hold.feelReturning || hold.feelStallTime < StallBeforeSearch)
        return false;
    if (!search.feelDetourSearching) {
        // The limits apply to starting a search; one under way continues past them.
        if (search.feelDetourSearches >= MostSearches || AdGamePause::UnscaledTime() < search.feelDetourNextSearchAt)
            return false;
        search.feelDetourCandidate = 0;
        search.feelDetourSearching = true;
        ++search.feelDetourSearches;
    }
    // The exchange yields the frame of the previous batch, so further calls within one frame test
    // nothing.
    return std::exchange(search.feelDetourSearchFrame, Time::FrameCount()) != Time::FrameCount();
}

/// Toward the finger, in radians from +z to +x; toward the camera when the finger is straight above.
float SafeDetour::Heading(Vec3 from) const {
    const Vec3 offset = stage.DirectAtHeight(hold.WantedScreenPoint(), heap.carryHeight) - from;
    return Square(offset.x) + Square(offset.z) < 0.0001f ? Pi : std::atan2(offset.x, offset.z);
}

// Ends the search and delays the next, but leaves a detour already chosen in force.
void SafeDetour::FeelDetourMadeProgress() {
    search.feelDetourSearching = false;
    search.feelDetourNextSearchAt = AdGamePause::UnscaledTime() + SearchGap;
}

// Moves the bag's present bounds to the position without turning them. All corners must lie in
// front of the camera and within the margins, which are wider at the top of the screen.
bool SafeDetour::FeelDetourInView(const PilotBag& bag, Vec3 position) const {
    Bounds bounds = bag.VisualBounds();
    bounds.center += position - bag.Position();
    return std::ranges::all_of(bounds.Corners(), [this](Vec3 corner) {
        const Vec3 seen = stage.PilotCamera().WorldToViewport(corner);
        return seen.z > 0 && seen.x >= 0.005f && seen.x <= 0.995f && seen.y >= 0.005f && seen.y <= 0.945f;
    });
}

} // namespace ostravel
