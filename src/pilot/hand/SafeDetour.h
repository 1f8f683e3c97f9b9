#pragma once

#include "pilot/PilotFamily.h"

namespace ostravel {

/// Finds a stuck bag a way round by one point at its own height. The search is spread over frames, and rationed.
class SafeDetour : PilotFamily {
public:
    using PilotFamily::PilotFamily;

    void ResetFeelDetour() { search = {}; }
    /// The detour's point while that is still of use, else the goal.
    Vec3 FeelDetourStepTarget(const PilotBag& bag, Vec3 from, Vec3 goal);
    /// This frame's share of the search.
    std::optional<Vec3> TryFeelDetour(const PilotBag& bag, Vec3 from, Vec3 goal);
    void FeelDetourMadeProgress();
    /// All of the bag would be on the screen there.
    bool FeelDetourInView(const PilotBag& bag, Vec3 position) const;

private:
    struct Search {
        bool feelDetourActive = false;
        bool feelDetourSearching = false;
        Vec3 feelDetourVia;
        int feelDetourCandidate = 0;
        int feelDetourSearches = 0;
        int feelDetourSearchFrame = -1;
        float feelDetourNextSearchAt = 0; // on the pause clock
    };

    bool MaySearchNow();
    float Heading(Vec3 from) const;

    Search search;
};

} // namespace ostravel
