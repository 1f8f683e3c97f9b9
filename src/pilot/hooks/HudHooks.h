#pragma once

#include "engine/core/Math.h"

namespace ostravel {

class SceneObject;

/// The shipped HUD: the counter, the Yellow lane's repair sign and the repair offer.
class HudHooks {
public:
    virtual ~HudHooks() = default;

    virtual void BuildPresentationHud(SceneObject& /*canvas*/) {}
    /// Every frame, also in the menu and during a pause.
    virtual void PresentationTick() {}
    /// Only in the shipped game.
    virtual void PresentationHudChanged() {}
    virtual void PresentationReset() {}
    virtual void PresentationDispose() {}

    // When the language has changed; in every mode, so there may be no offer and no sign.
    virtual void RefreshRepairOffer() {}
    virtual void RefreshRepairSignArtwork() {}

    virtual void RepairYellow() {}
    virtual bool RepairOfferOpen() const { return false; }
    virtual void CloseRepairOffer() {}
    // True when the event was used.
    virtual bool PresentationPointerDown(Vec2 /*point*/) { return false; }
    virtual bool PresentationPointerMove(Vec2 /*point*/) { return false; }
    virtual bool PresentationPointerUp(Vec2 /*point*/) { return false; }
    virtual void CancelRepairOfferPointer() {}
};

} // namespace ostravel
