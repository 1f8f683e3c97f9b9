/*
 * Passes the game's victory hooks on to an overlay that BuildVictory makes, and answers that
 * nothing is visible until then.
 */
#pragma once

#include "pilot/PilotFamily.h"
#include "presentation/victory/VictoryBaggageTag.h"

namespace ostravel {

class BagMaterials;
class FinishSounds;
class HeapCycle;
class MenuHost;

/// Puts the victory overlay over the game, and gives its buttons their meaning.
class VictoryHost final : PilotFamily, public VictoryHooks {
public:
    struct Needs {
        HeapCycle& cycle;
        const FinishSounds& sounds;
        BagMaterials& materials;
        MenuHost& menu;
    };

    VictoryHost(const PilotContext& context, const Needs& needs) : PilotFamily(context), with(needs) {}

    void BuildVictory(SceneObject& host) override;
    // BuildVictory must have run, since the handle is used here without a check.
    void ShowVictory(int cycle) override { victory->Show(cycle); }
    void HideVictory() override;
    bool VictoryVisible() const override { return victory && victory->Visible(); }
    bool VictoryPointerDown(Vec2 point) override { return victory && victory->PointerDown(point); }

private:
    // References, so the four services must outlive the overlay, whose callbacks reach them
    // through this host.
    Needs with;
    Handle<VictoryBaggageTag> victory;
};

} // namespace ostravel
