#pragma once

#include "pilot/modes/Corridor.h"
#include "pilot/modes/DevelopmentHand.h"
#include "pilot/modes/LikenessCart.h"
#include "pilot/modes/SupportGraph.h"

namespace ostravel {

class Delivery;
class HoldHistory;
class SafeDetour;
class SafeMover;

/// The feel-drag mode. A pull along a bag's plan commits it, the heap falls into the gap behind it, and it may be let
/// go anywhere over its lane; any other release rewinds the whole heap.
class FeelDragPlay final : public DevelopmentHand {
public:
    FeelDragPlay(const PilotContext& context, const Needs& needs, SafeMover& mover, SafeDetour& detour,
                 HoldHistory& history, Delivery& delivery)
        : DevelopmentHand(context, needs), mover(mover), detour(detour), history(history), delivery(delivery),
          supports(context), cart(context, needs.settle, needs.availability) {}

    void PointerDown(Vec2 point) override;
    void PointerMove(Vec2 point) override;
    void PointerUp(Vec2 point) override;
    void UpdateHold() override;

    void RefreshFeelSupportGraph() override { supports.RefreshFeelSupportGraph(); }
    void ApplyFeelSupportRule(PilotBag& bag, ExtractionPlan& plan) override {
        supports.ApplyFeelSupportRule(bag, plan);
    }
    Sequence CollectLikenessYellow() override { return cart.CollectLikenessYellow(); }

    const SupportGraph& Supports() const { return supports; }

private:
    void Take(PilotBag& bag, Vec2 point);
    void Refuse(PilotBag& bag, Vec2 point);
    bool ShowFeelSupportingLoad(PilotBag& bag, Vec2 point);

    bool FollowsFinger() const;
    void Pull(Vec2 drag);
    float Alignment(Vec2 drag) const;
    bool WantsAnotherWayOut(Vec2 drag) const;
    void Commit();
    void AimAtFinger();

    void WalkCorridor(PilotBag& bag);
    void EndLeg();

    void Drop(PilotBag& bag);
    void Tap(PilotBag& bag);
    void Deliver(PilotBag& bag, float fraction);
    void TakeBack(PilotBag& bag, std::string_view reason);

    SafeMover& mover;
    SafeDetour& detour;
    HoldHistory& history;
    Delivery& delivery;
    SupportGraph supports;
    LikenessCart cart;
    Corridor corridor;
    float feelHeldRestHeight = 0; // of the held bag as it lay
};

} // namespace ostravel
