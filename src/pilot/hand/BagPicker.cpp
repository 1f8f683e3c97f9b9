/*
 * Turns a screen point into the bag that the finger means, first by an exact pick and then by
 * probing around it. For a press it also considers bags in the air, and says whether taking the
 * bag would be a catch.
 */
#include "pilot/hand/BagPicker.h"

#include "engine/core/ScopeExit.h"
#include "pilot/heap/Compass.h"
#include "pilot/heap/GripRules.h"
#include "pilot/heap/LuggageExtractionSolver.h"

namespace ostravel {

PilotBag* BagPicker::Pick(Vec2 point) const {
    return LuggageExtractionSolver::CameraPick(stage.PilotCamera(), point);
}

PilotBag* BagPicker::FeelPick(Vec2 point) const {
    constexpr std::array Rings{0.007f, 0.014f}; // of the screen's width
    // An exact hit wins even if it cannot be removed, so a blocked bag is never swapped for its
    // neighbour.
    if (PilotBag* exact = Pick(point)) return exact;
    for (const float ring : Rings)
        for (const Vec2& direction : Compass)
            if (PilotBag* near = Pick(point + direction * (ring * stage.ScreenSize().x)); near && near->IsRemovable)
                return near;
    return nullptr;
}

BagPicker::Found BagPicker::DirectPickIncludingReturn(Vec2 point) const {
    // A returning bag flies with its contacts off, so that no ray would find it.
    EnableCatchable(true);
    // Runs on each return below, so the contacts are on only during this search.
    const ScopeExit restore([this] { EnableCatchable(false); });

    PilotBag* bag = FeelPick(point);
    if (!bag ||
        !LuggageExtractionSolver::TryGetComfortablePickPoint(*bag, stage.PilotCamera(), GripRules::FeelPickPatchRadius))
        return {};
    if (!air.IsReturning(*bag) && !air.IsLanding(*bag)) return {bag, false};
    if (air.IsReturning(*bag) && !air.DirectReturns().at(*bag).Catchable) return {};
    // A caught bag counts as pulled out at once, so it must not overlap anything here.
    if (stage.HybridField() && !bag->HybridPoseClear(bag->Position(), bag->Rotation())) return {};
    return {bag, true};
}

void BagPicker::EnableCatchable(bool enabled) const {
    for (const auto& [bag, job] : air.DirectReturns())
        if (job.Catchable) bag->EnableBagContacts(enabled);
}

} // namespace ostravel
