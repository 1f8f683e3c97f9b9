/*
 * Joins the counter, the sign, the offer and the repair behind the hooks that the pilot calls.
 * Most calls go straight to one part; building, ticking, resetting and disposing involve several.
 * Pointer events return whether a part took them.
 */
#pragma once

#include "pilot/PilotFamily.h"
#include "presentation/hud/HeapCounter.h"
#include "presentation/hud/HudMaterials.h"
#include "presentation/repair/RepairOffer.h"
#include "presentation/repair/RepairSign.h"
#include "presentation/repair/YellowRepair.h"

namespace ostravel {

/// The counter, the repair sign and the repair offer, as the pilot sees them.
class PresentationHud final : PilotFamily, public HudHooks {
public:
    // Holds references only, so all five parts must outlive this object.
    struct Needs {
        HeapCounter& counter;
        HudMaterials& materials;
        YellowRepair& repair;
        RepairSign& sign;
        RepairOffer& offer;
    };

    PresentationHud(const PilotContext& context, const Needs& needs) : PilotFamily(context), with(needs) {}

    void BuildPresentationHud(SceneObject& canvas) override;
    void PresentationTick() override;
    // Only the number changes here; the bar catches up in PresentationTick.
    void PresentationHudChanged() override { with.counter.ShowCount(); }
    void PresentationReset() override;
    void PresentationDispose() override;

    void RefreshRepairOffer() override { with.offer.RefreshRepairOffer(); }
    void RefreshRepairSignArtwork() override { with.sign.RefreshRepairSignArtwork(); }

    void RepairYellow() override { with.repair.RepairYellow(); }
    bool RepairOfferOpen() const override { return with.offer.RepairOfferOpen(); }
    void CloseRepairOffer() override { with.offer.CloseRepairOffer(); }
    bool PresentationPointerDown(Vec2 point) override {
        // The offer is asked first and takes every press while it is open, so the sign beneath it
        // cannot be pressed then.
        return with.offer.PointerDown(point) || with.sign.PointerDown(point);
    }
    // False while the offer is closed, since the sign takes part only in the press itself.
    bool PresentationPointerMove(Vec2 point) override { return with.offer.PointerMove(point); }
    bool PresentationPointerUp(Vec2 point) override { return with.offer.PointerUp(point); }
    void CancelRepairOfferPointer() override { with.offer.CancelRepairOfferPointer(); }

private:
    Needs with;
};

} // namespace ostravel
