/*
 * Turns raw touches and mouse states into down, move, up and cancel calls. In the shipped game the
 * windows are asked first and the hand gets what they leave; in the other modes the calls go to
 * the development play. The finger being followed is remembered in hold.feelTouchId, which other
 * families can reach as well, so it has to be cleared whenever a press ends.
 */
#include "pilot/PointerRouter.h"

#include "engine/input/Input.h"
#include "foundation/AdGamePause.h"

namespace ostravel {

void PointerRouter::PollFeelPointer() {
    if (hold.feelTouchId == Hold::NoTouch) TrackNewTouch();
    // A second test and not an else, so that a finger that landed just now is also followed in
    // this frame. A tap that begins and ends within one frame thus still gives a down and an up.
    if (hold.feelTouchId != Hold::NoTouch) {
        const auto touches = Input::Touches();
        const auto tracked = std::ranges::find(touches, hold.feelTouchId, &Touch::id);
        if (tracked != touches.end()) return Follow(*tracked);
        // The finger has vanished without reporting a release, so the press is abandoned.
        hold.feelTouchId = Hold::NoTouch;
        CancelPointer();
    }
    // The mouse counts only while no primary touch is held, so that one finger is not handled as
    // two pointers.
    if (const Touch* primary = Input::PrimaryTouch(); !primary || !primary->held) Relay(Input::Mouse());
}

void PointerRouter::PollPlainPointer() {
    Relay(Input::Pointer());
}

void PointerRouter::TrackNewTouch() {
    const auto touches = Input::Touches();
    const auto landed = std::ranges::find_if(touches, &Touch::pressedThisFrame);
    if (landed == touches.end()) return;
    // Set before the press is passed on: if handling it leads to a cancel that clears the id, that
    // must not be overwritten afterwards.
    hold.feelTouchId = landed->id;
    PointerDown(landed->pressPosition);
}

void PointerRouter::Follow(const Touch& touch) {
    if (touch.held && !touch.releasedThisFrame && !touch.cancelled) return PointerMove(touch.position);
    hold.feelTouchId = Hold::NoTouch;
    // A touch that is both released and cancelled counts as cancelled, so nothing is dropped by
    // accident.
    if (touch.releasedThisFrame && !touch.cancelled)
        PointerUp(touch.position);
    else
        CancelPointer();
}

// In a long frame the pointer may have moved on since the press, which still means what it landed on.
void PointerRouter::Relay(const PointerState& pointer) {
    if (pointer.pressedThisFrame) PointerDown(pointer.pressPosition);
    if (pointer.held) PointerMove(pointer.position);
    if (pointer.releasedThisFrame) PointerUp(pointer.position);
}

void PointerRouter::PointerDown(Vec2 point) {
    // The windows are asked before the pause is tested, so they can still take a press during a
    // pause that keeps it from the hand.
    if (presentation.settings->InMainMenu() || (mode.DirectTouch() && WindowTakesPress(point))) return;
    if (!AdGamePause::Active()) FeelPointerDown(point);
}

bool PointerRouter::WindowTakesPress(Vec2 point) {
    // The first window to accept ends the search, and the later ones never hear of the press.
    if (presentation.appearance->AppearancePointerDown(point) || presentation.tour->TourPointerDown(point)) return true;
    if (!presentation.hud->RepairOfferOpen()) return false;
    // An open repair offer takes every press that gets this far, whether or not it hits something.
    presentation.hud->PresentationPointerDown(point);
    return true;
}

void PointerRouter::PointerMove(Vec2 point) {
    const bool taken = mode.DirectTouch() && (presentation.appearance->AppearancePointerMove(point) ||
                                              presentation.tour->TourConsumesPointerMove() ||
                                              presentation.hud->PresentationPointerMove(point));
    if (!taken && !AdGamePause::Active()) FeelPointerMove(point);
}

void PointerRouter::PointerUp(Vec2 point) {
    const bool taken = mode.DirectTouch() &&
                       (presentation.appearance->AppearancePointerUp(point) ||
                        presentation.tour->TourConsumesPointerUp() || presentation.hud->PresentationPointerUp(point));
    if (!taken && !AdGamePause::Active()) FeelPointerUp(point);
}

void PointerRouter::FeelPointerDown(Vec2 point) {
    mode.DirectTouch() ? hand.DirectPointerDown(point) : development->PointerDown(point);
}

void PointerRouter::FeelPointerMove(Vec2 point) {
    mode.DirectTouch() ? hand.DirectPointerMove(point) : development->PointerMove(point);
}

void PointerRouter::FeelPointerUp(Vec2 point) {
    mode.DirectTouch() ? hand.DirectPointerUp(point) : development->PointerUp(point);
}

void PointerRouter::UpdateFeelHold() {
    mode.DirectTouch() ? hand.DirectTick() : development->UpdateHold();
}

void PointerRouter::CancelPointer() {
    if (mode.DirectTouch()) {
        // A window that owns the press absorbs the cancel; otherwise it goes to the hand.
        if (!presentation.appearance->AppearanceCancelPointer()) hand.DirectCancel();
        return;
    }
    hold.feelTouchId = Hold::NoTouch;
    if (mode.gameFeel) CancelFeelDrag();
}

void PointerRouter::CancelFeelDrag() {
    // A bag that is already on its way back is left to finish.
    if (!hold.HeldBag || hold.feelReturning) return;
    // The running transaction must end before its replacement starts, or two sequences would be
    // working on the same bag.
    hold.feelTransaction.Stop();
    // Once the hold has started, the bag is brought back by a rewind; before that, letting go is
    // enough.
    if (hold.holdStarted) {
        hold.feelTransaction = runner.StartPlayCoroutine(rewind.FeelReturn(hold.HeldBag, "game.hint.bag_returned"));
    } else {
        hold.LetGo();
        presentation.feel->FeelPresentationReset(false);
    }
}

// On a screen of 1000 by 2000 this is the corner with x above 630 and y above 1896.
bool PointerRouter::InResetZone(Vec2 point) const {
    const Vec2 size = stage.ScreenSize();
    return point.y > 0.948f * size.y && point.x > 0.63f * size.x;
}

bool PointerRouter::InRepairZone(Vec2 point) const {
    const Vec2 size = stage.ScreenSize();
    return point.y < 0.052f * size.y && point.x > 0.64f * size.x;
}

} // namespace ostravel
