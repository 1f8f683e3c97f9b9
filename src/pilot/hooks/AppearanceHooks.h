#pragma once

#include "engine/core/Math.h"

namespace ostravel {

/// The appearance window over the game.
class AppearanceHooks {
public:
    virtual ~AppearanceHooks() = default;

    /// Every frame outside the menu, also during a pause.
    virtual void AppearanceTick() {}
    virtual bool AppearanceOpen() const { return false; }
    /// A new heap: close it and give up the press.
    virtual void AppearanceReset() {}
    /// Also when the pilot is only disabled.
    virtual void AppearanceDispose() {}

    // True when the event was used.
    virtual bool AppearancePointerDown(Vec2 /*point*/) { return false; }
    virtual bool AppearancePointerMove(Vec2 /*point*/) { return false; }
    virtual bool AppearancePointerUp(Vec2 /*point*/) { return false; }
    virtual bool AppearanceCancelPointer() { return false; }
};

} // namespace ostravel
