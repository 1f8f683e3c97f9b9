#pragma once

#include "pilot/modes/Corridor.h"
#include "pilot/modes/DevelopmentHand.h"
#include "pilot/modes/LikenessCue.h"
#include "pilot/modes/LikenessRoutes.h"

namespace ostravel {

/// The likeness mode. A bag is drawn out of the frozen heap along its plan, as far as the finger has followed the
/// cue, and is accepted at its own dock.
class LikenessPlay final : public DevelopmentHand {
public:
    LikenessPlay(const PilotContext& context, const Needs& needs)
        : DevelopmentHand(context, needs), cue(context),
          routes(context, needs.settle, needs.availability, needs.rewind) {}

    void PointerDown(Vec2 point) override { LikenessPointerDown(point); }
    void PointerMove(Vec2 point) override { LikenessPointerMove(point); }
    void PointerUp(Vec2 point) override { LikenessPointerUp(point); }
    void UpdateHold() override { UpdateLikenessHold(); }
    void UpdateLikenessCue() override { cue.UpdateLikenessCue(); }
    void ClearLikenessCue(bool immediate) override { cue.ClearLikenessCue(immediate); }

    /// Where a drag that pulls the bag all the way out would end.
    Vec2 GetExtractionScreenPoint(PilotBag& bag) const;
    bool IsExtracted() const { return hold.holdExtracted; }

private:
    void LikenessPointerDown(Vec2 point);
    void LikenessPointerMove(Vec2 point);
    void LikenessPointerUp(Vec2 point);
    void UpdateLikenessHold();

    std::string_view GrabHint(const PilotBag& bag) const;
    void Pull(Vec2 point);
    void ComeFree();
    void MoveHeldSafely(Vec3 target);
    Sequence EndingAt(PilotBag& bag, Vec2 point);

    LikenessCue cue;
    LikenessRoutes routes;
    Corridor corridor;
    Vec3 carryPointerOffset; // from the finger's point on the carry plane to the freed bag
    bool holdObstructionReported = false;
};

} // namespace ostravel
