/*
 * Tints a graphic by the button's state and runs the action on a click. Enter, exit, down and up
 * only set flags; OnLateFrame turns them into a wanted tint and fades towards it.
 */
#include "engine/ui/Button.h"

#include "engine/core/Time.h"
#include "engine/ui/Graphic.h"

namespace ostravel {

Button::Button(std::function<void()> action, ButtonTints tints) : action(std::move(action)), tints(tints) {}

void Button::OnCreate() {
    if (auto* graphic = Object().Get<Graphic>()) graphic->SetTakesHits(true);
}

void Button::OnEnable() {
    fadeFrom = fadeTo = StateTint();
    ShowTint(fadeTo);
}

void Button::OnLateFrame() {
    if (const Color wanted = StateTint(); wanted != fadeTo) {
        // A change in mid-fade starts from the tint on screen, so the color does not jump.
        fadeFrom = shown;
        fadeTo = wanted;
        fadeElapsed = 0;
    }
    if (shown == fadeTo) return;
    fadeElapsed += Time::UnscaledDelta();
    // With fadeSeconds at 0 the first test already holds, so nothing is divided by zero.
    ShowTint(fadeElapsed >= tints.fadeSeconds ? fadeTo : Lerp(fadeFrom, fadeTo, fadeElapsed / tints.fadeSeconds));
}

void Button::OnDisable() {
    hovered = held = false;
    ShowTint(Color::White);
}

void Button::OnPointerClick(const PointerEvent&) {
    if (interactable && action) action();
}

Color Button::StateTint() const {
    if (!interactable) return tints.disabled;
    if (!hovered) return Color::White;
    return held ? tints.pressed : tints.highlighted;
}

void Button::ShowTint(Color tint) {
    shown = tint;
    if (auto* graphic = Object().Get<Graphic>()) graphic->SetTint(tint);
}

} // namespace ostravel
