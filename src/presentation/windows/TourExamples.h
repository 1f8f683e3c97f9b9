#pragma once

#include "engine/core/Rect.h"
#include "pilot/PilotFamily.h"

namespace ostravel {

class AirTraffic;
class ContourCues;
class GripRules;
class PileFill;

/// Looks at the heap for the tour: whether it has begun to arrive, and which bag the tour could point at.
class TourExamples : PilotFamily {
public:
    struct Needs {
        const AirTraffic& air;
        const PileFill& fill;
        const GripRules& grip;
        const ContourCues& contours;
    };
    struct Example {
        Handle<PilotBag> bag;
        Vec2 point; // where to tap it, in fractions of the screen
    };

    TourExamples(const PilotContext& context, const Needs& needs) : PilotFamily(context), with(needs) {}

    bool FirstTourArrivalVisible() const;
    /// The first glowing bag that a double tap inside the safe area would send off; no bag while the heap is astir.
    Example FindTourExample(const Rect& safeArea) const;

private:
    bool IsOnScreen(const PilotBag& bag) const;
    bool IsShownFree(PilotBag& bag) const;

    Needs with;
};

} // namespace ostravel
