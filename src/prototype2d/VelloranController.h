#pragma once

#include "prototype2d/hud/SliceHud.h"
#include "prototype2d/play/BagPointer.h"

namespace ostravel {

/// The puzzle in two dimensions, with sprite bags and no physics. This component builds the scene, owns the parts that
/// play it, and runs them each frame.
class VelloranController final : public Component {
public:
    static constexpr float CameraHalfHeight = 9.6f;

    /// False while a sequence owns the pile or a bag is on its way.
    bool TryRequestNewPile() { return cycle.TryRequestNewPile(); }

    const SpritePile& Pile() const { return pile; }
    const LaneRow& Lanes() const { return lanes; }
    int CurrentSeed() const { return cycle.CurrentSeed(); }
    /// Also counts the bags that are on their way.
    int DisplayedBagCount() const { return pile.DisplayedBagCount(); }
    int LogicalBagCount() const { return static_cast<int>(pile.Bags().size()); }
    int ActiveRouteAnimations() const { return state.activeRouteAnimations; }
    bool IsTransitionLocked() const { return state.inputLocked; }

    int LastRemovedBagId() const { return moves.Settle().LastRemovedBagId(); }
    const std::vector<int>& LastLocalSettleMovedIds() const { return moves.Settle().LastLocalSettleMovedIds(); }
    int LastLocalSettleMoveCount() const { return static_cast<int>(LastLocalSettleMovedIds().size()); }

    bool IsAuthoredPile01Active() const { return pile.Authored() != nullptr; }
    int ActiveAuthoredRestOwnerCount() const { return pile.Authored() ? pile.Authored()->RestOwnerCount() : 0; }

    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override { pile.Clear(); }

private:
    void ConfigureCamera();
    SceneObject& BuildScene();
    void DrawHud(Gui& gui);

    PlayState state;
    LaneRow lanes;
    SpritePile pile;
    PileEligibility eligibility{pile, lanes};
    TapHints hints{*this, state, pile, lanes};
    PileCycle cycle{*this, state, pile, lanes, eligibility, hints};
    PlayerMoves moves{*this, state, pile, lanes, eligibility, hints, cycle};
    BagPointer pointer{state, lanes, hints, moves};
    SliceHud hud;

    Handle<Camera> gameplayCamera;
    float prototypeStartTime = 0; // seconds that no time scale stops
    bool sceneBuilt = false;
};

} // namespace ostravel
