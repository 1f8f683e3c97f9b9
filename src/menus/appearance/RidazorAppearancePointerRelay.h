/*
 * Forwards a pointer's press, moves and release to the window with point and surface size
 * unchanged, and drops the window's answers.
 */
#pragma once

#include "engine/core/Handle.h"
#include "menus/appearance/RidazorAppearanceWindow.h"
#include "menus/controls/SinglePointerRelay.h"

namespace ostravel {

/// Brings every press from the canvas to an interactive appearance window.
class RidazorAppearancePointerRelay final : public SinglePointerRelay {
public:
    explicit RidazorAppearancePointerRelay(RidazorAppearanceWindow& window) : window(window) {}

private:
    // Holds while the window exists, shown or not; PointerDown itself ignores a press while
    // hidden.
    bool TakesPress() const override { return window != nullptr; }
    void Press(Vec2 point, Vec2 size) override { window->PointerDown(point, size); }
    void Move(Vec2 point, Vec2 size) override { window->PointerMove(point, size); }
    void Release(Vec2 point, Vec2 size) override { window->PointerUp(point, size); }
    // Does nothing once the window is gone.
    void Cancel() override {
        if (window) window->CancelPointer();
    }

    Handle<RidazorAppearanceWindow> window;
};

} // namespace ostravel
