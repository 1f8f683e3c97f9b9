#pragma once

#include "pilot/PilotFamily.h"

#include <optional>

namespace ostravel {

class Availability;
class BagPicker;

/// The rough tests by which basic and dense play tell whether a bag can be taken.
class BasicReach : PilotFamily {
public:
    BasicReach(const PilotContext& context, const BagPicker& picker, const Availability& availability)
        : PilotFamily(context), picker(picker), availability(availability) {}

    /// No other bag lies that way. The test uses a shrunken box, so a bag that is only grazed is not in the way.
    static bool HasClearExit(const PilotBag& bag, Vec3 direction);
    /// Upward, or toward the player.
    static bool HasExtractionExit(const PilotBag& bag) { return HasClearExit(bag, Up) || HasClearExit(bag, Back); }
    /// A screen point where a press finds this bag.
    std::optional<Vec2> TryGetPickPoint(const PilotBag& bag) const;

private:
    const BagPicker& picker;
    const Availability& availability;
};

} // namespace ostravel
