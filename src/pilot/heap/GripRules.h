#pragma once

#include "pilot/belts/BeltTraffic.h"
#include "pilot/heap/PileFill.h"

namespace ostravel {

/// Whether a bag may be gripped, lies still, has arrived or can be lifted.
class GripRules : PilotFamily {
public:
    static constexpr float FeelPickPatchRadius = 0.025f; // of a fingertip, as a fraction of the screen's width

    GripRules(const PilotContext& context, const AirTraffic& air, const BeltTraffic& belts, const PileFill& fill)
        : PilotFamily(context), air(air), belts(belts), fill(fill) {}

    bool DirectCanGrip(PilotBag& bag) const;
    /// It can be gripped, and neither it nor a neighbour is moving.
    bool DirectPickStable(PilotBag& bag) const;
    bool DirectArrived(PilotBag& bag) const;
    bool DirectMovingArrival(PilotBag& bag) const;
    /// Nothing else is anywhere near it.
    static bool DirectArrivalClear(const PilotBag& bag);

    /// The point of the carry plane that lies where the bag does on the screen.
    Vec3 LiftedPoint(const PilotBag& bag) const;
    /// The way to that point is free.
    bool DirectLiftClear(const PilotBag& bag) const;

    /// Until the matching end, a heap found at rest spares DirectPickStable its look at the neighbours.
    [[nodiscard]] bool PerformanceBeginQuietNeighbours();
    void PerformanceEndQuietNeighbours(bool previous) { performanceQuietNeighbours = previous; }

private:
    bool IsStirring(PilotBag& bag) const;
    bool IsHeapQuiet() const;

    const AirTraffic& air;
    const BeltTraffic& belts;
    const PileFill& fill;
    bool performanceQuietNeighbours = false;
};

} // namespace ostravel
