/*
 * Remembers which finger holds the press and passes on only that finger's events, each with the
 * current screen size.
 */
#include "menus/controls/SinglePointerRelay.h"

#include "engine/host/Screen.h"

namespace ostravel {

void SinglePointerRelay::OnPointerDown(const PointerEvent& event) {
    if (pointer || !TakesPress()) return;
    pointer = event.pointerId;
    Press(event.position, Screen::Size());
}

void SinglePointerRelay::OnPointerDrag(const PointerEvent& event) {
    if (pointer == event.pointerId) Move(event.position, Screen::Size());
}

void SinglePointerRelay::OnPointerUp(const PointerEvent& event) {
    if (pointer != event.pointerId) return;
    pointer.reset();
    Release(event.position, Screen::Size());
}

void SinglePointerRelay::OnAppFocus(bool focused) {
    if (!focused) Abandon();
}

void SinglePointerRelay::OnDisable() {
    Abandon();
}

// Cancel runs even when no press is held, for instance on every disable, so an override has to
// cope with that.
void SinglePointerRelay::Abandon() {
    pointer.reset();
    Cancel();
}

} // namespace ostravel
