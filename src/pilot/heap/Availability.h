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
    void DirectUpdateCarryHeight();
    const ExtractionPlan& DirectRefreshBag(PilotBag& bag);

    /// The radius that the mode asks of a comfortable grip.
    float PickRadius() const;

private:
    void RefreshLikenessAvailability();
    void SolveBag(PilotBag& bag);
    ExtractionPlan DirectPlan(PilotBag& bag) const;

    const AirTraffic& air;
    GripRules& grip;
    const std::unique_ptr<DevelopmentPlay>& development;
};

} // namespace ostravel
