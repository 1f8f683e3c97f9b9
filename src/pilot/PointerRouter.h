#pragma once

#include "pilot/hand/DirectHand.h"

namespace ostravel {

struct PointerState;
struct Touch;

/// Follows one finger, or else the mouse, and offers what it does to the windows and then to the mode's hand.
class PointerRouter : PilotFamily {
public:
    PointerRouter(const PilotContext& context, DirectHand& hand, Rewind& rewind,
                  const std::unique_ptr<DevelopmentPlay>& development)
        : PilotFamily(context), hand(hand), rewind(rewind), development(development) {}

    /// With game feel: every press ends in exactly one release or one cancel.
    void PollFeelPointer();
    /// Without it: whichever pointer is in use, as it is.
    void PollPlainPointer();

    void PointerDown(Vec2 point);
    void PointerMove(Vec2 point);
    void PointerUp(Vec2 point);
    /// Abandons the press; a finger that is still down is ignored until it lands again.
    void CancelPointer();
    /// Each frame of a game-feel mode.
    void UpdateFeelHold();

    // The development modes' corners.
    bool InResetZone(Vec2 point) const;
    bool InRepairZone(Vec2 point) const;

private:
    void TrackNewTouch();
    void Follow(const Touch& touch);
    void Relay(const PointerState& pointer);
    bool WindowTakesPress(Vec2 point);
    void FeelPointerDown(Vec2 point);
    void FeelPointerMove(Vec2 point);
    void FeelPointerUp(Vec2 point);
    void CancelFeelDrag();

    DirectHand& hand;
    Rewind& rewind;
    const std::unique_ptr<DevelopmentPlay>& development;
};

} // namespace ostravel
