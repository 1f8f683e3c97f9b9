/*
 * Shows short hints about the bag in hand and brings back the idle hint when they expire.
 * ClarityTell sets a deadline, and ClarityIdle acts once that has passed. ClarityHeld picks the
 * message from the lane and the stall watch.
 */
#include "presentation/guidance/GuidanceHints.h"

#include "foundation/AdGamePause.h"

namespace ostravel {
namespace {

constexpr float MessageSeconds = 1.5f;

} // namespace

void GuidanceHints::ClarityReset() {
    ClarityClearTap();
    ForgetMessage();
    stall.Reset();
}

void GuidanceHints::ClarityBeginPress() {
    // The deadline stays, so a hint already on screen still gives way to the idle one.
    clarityMessageBag = nullptr;
    stall.Reset();
}

void GuidanceHints::ClarityTell(std::string_view message, PilotBag* bag) {
    clarityMessageBag = bag;
    clarityMessageUntil = AdGamePause::UnscaledTime() + MessageSeconds;
    if (heap.feedback != message) hud.ShowHint(message);
}

void GuidanceHints::ClarityIdle() {
    if (!clarityMessageUntil || AdGamePause::UnscaledTime() < *clarityMessageUntil) return;
    // Forgotten before the check, so each message expires once, even if the heap cannot be played
    // just then.
    ForgetMessage();
    const bool playable = heap.IsReady && !heap.IsBusy && heap.RemainingCount > 0 && !heap.IsFilling;
    if (playable && !presentation.victory->VictoryVisible()) hud.ShowHint(mode.FeelIdleHint());
}

void GuidanceHints::ClarityHeld() {
    PilotBag* bag = hold.HeldBag.Get();
    if (!bag || !hold.holdStarted) return;
    if (hold.holdExtracted) return stall.EndStall();
    // A bag that keeps up ends any stall and renews its message, and with it the 1.5 seconds, on
    // each call.
    if (!stall.IsLagging()) {
        stall.EndStall();
        const bool closed = bag->Color == BagColorId::Yellow && !heap.IsYellowOperational();
        ClarityTell(closed ? "game.hint.yellow_closed" : "game.hint.neighbors_move", bag);
    } else if (stall.Probe()) {
        ClarityTell(stall.HasOpenEdge() ? "game.hint.bright_edge" : "game.hint.move_neighbors", bag);
    }
}

void GuidanceHints::ForgetMessage() {
    clarityMessageBag = nullptr;
    clarityMessageUntil.reset();
}

} // namespace ostravel
