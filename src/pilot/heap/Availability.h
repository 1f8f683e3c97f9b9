#pragma once

#include "pilot/DevelopmentPlay.h"
#include "pilot/heap/GripRules.h"

#include <memory>

namespace ostravel {

/// Works out what the player can do with each bag, and how high free bags are carried.
class Availability : PilotFamily {
public:
    Availability(const PilotContext& context, const AirTraffic& air, GripRules& grip,
                 const std::unique_ptr<DevelopmentPlay>& development)
        : PilotFamily(context), air(air), grip(grip), development(development) {}

    /// By the rule of the mode.
    void RefreshAvailability();
    /// The shipped game's rule, which searches for no way out. While a bag is held only the carry height changes.
    void DirectRefreshAvailability();
    /// The same, unless the heap has slept unchanged since this was last called.
    void RefreshIfStirred();
    void DirectUpdateCarryHeight();
    const ExtractionPlan& DirectRefreshBag(PilotBag& bag);

    /// The radius that the mode asks of a comfortable grip.
    float PickRadius() const;

private:
    /// All that the plans for a sleeping heap depend on.
    struct Slumber {
        std::uint64_t latestPoseStamp = 0;
        int remaining = 0;
        int liveSolids = 0; // a repair switches a belt on
        Vec2 screenSize;

        bool operator==(const Slumber&) const = default;
    };

    std::optional<Slumber> CurrentSlumber() const;
    void RefreshLikenessAvailability();
    void SolveBag(PilotBag& bag);
    ExtractionPlan DirectPlan(PilotBag& bag) const;
    const ExtractionPlan& DirectTake(PilotBag& bag, ExtractionPlan plan);

    const AirTraffic& air;
    GripRules& grip;
    const std::unique_ptr<DevelopmentPlay>& development;
    std::optional<Slumber> lastSlumber;
    std::vector<ExtractionPlan> plans; // one for each bag, while they are worked out
};

} // namespace ostravel
