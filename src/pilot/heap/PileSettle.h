#pragma once

#include "pilot/PilotFamily.h"
#include "pilot/flight/AirTraffic.h"

namespace ostravel {

/// Waits for the heap to come to rest, and measures what happened meanwhile.
class PileSettle : PilotFamily {
public:
    PileSettle(const PilotContext& context, const AirTraffic& air) : PilotFamily(context), air(air) {}

    /// `initial` gives a new heap longer. A chaotic heap gets as long as it needs.
    Sequence SettlePile(bool initial);

    // Of the last settle that ran to its end.
    int LastSettledBodyCount() const { return last.moved; }
    float LastMaxSettleDistance() const { return last.furthest; }
    bool LastSettleStable() const { return last.stable; }
    int EscapedBodyCount() const { return last.escaped; }
    /// It came to rest and no bag escaped.
    bool SettledWell() const { return last.stable && last.escaped == 0; }

private:
    struct Outcome {
        int moved = 0;
        float furthest = 0;
        bool stable = false;
        int escaped = 0;
    };
    using StartPositions = std::vector<std::pair<Handle<PilotBag>, Vec3>>;

    float Deadline(bool initial) const;
    bool IsQuiet() const;
    Outcome Conclude(const StartPositions& starts, bool stable);
    bool HasEscaped(PilotBag& bag) const;
    void ReportIncomplete(float elapsed) const;

    const AirTraffic& air;
    Outcome last;
};

} // namespace ostravel
