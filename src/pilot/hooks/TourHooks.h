#pragma once

#include "engine/core/Math.h"

namespace ostravel {

/// The tour over the game.
class TourHooks {
public:
    virtual ~TourHooks() = default;

    /// Every frame outside the menu, also during a pause.
    virtual void TourTick() {}
    virtual bool TourOpen() const { return false; }
    /// A new heap: close it and give up the press.
    virtual void TourReset() {}
    virtual void TourDispose() {}

    virtual bool TourPointerDown(Vec2 /*point*/) { return false; }
    /// It is visible or owns the press.
    virtual bool TourConsumesPointerMove() const { return false; }
    virtual bool TourConsumesPointerUp() { return false; }
};

} // namespace ostravel
