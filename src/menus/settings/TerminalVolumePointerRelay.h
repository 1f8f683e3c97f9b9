#pragma once

#include "engine/core/Handle.h"
#include "menus/controls/SinglePointerRelay.h"
#include "menus/settings/TerminalWindow.h"

namespace ostravel {

/// Brings the drags of one volume slider from the canvas to an interactive settings window.
class TerminalVolumePointerRelay final : public SinglePointerRelay {
public:
    explicit TerminalVolumePointerRelay(TerminalWindow& window) : window(window) {}

private:
    bool TakesPress() const override { return window && !window->VolumeDragging(); }
    void Press(Vec2 point, Vec2 size) override { window->PointerDown(point, size); }
    void Move(Vec2 point, Vec2 size) override { window->PointerMove(point, size); }
    void Release(Vec2 point, Vec2 size) override { window->PointerUp(point, size); }
    void Cancel() override {
        if (window) window->CancelVolumePointer();
    }

    Handle<TerminalWindow> window;
};

} // namespace ostravel
