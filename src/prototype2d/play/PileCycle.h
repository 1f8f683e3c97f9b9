#pragma once

#include "engine/render/Camera.h"
#include "prototype2d/play/PileEligibility.h"
#include "prototype2d/play/TapHints.h"

namespace ostravel {

/// Brings one pile after another: the first at once, the later ones after a finale or at the player's request. The
/// seed is stored, so the next run starts with the pile that this one ended on.
class PileCycle {
public:
    static constexpr std::string_view SeedPreferenceKey = "Velloran.CorePrototypeSeed";

    PileCycle(Component& host, PlayState& state, SpritePile& pile, const LaneRow& lanes, PileEligibility& eligibility,
              TapHints& hints)
        : host(host), state(state), pile(pile), lanes(lanes), eligibility(eligibility), hints(hints) {}

    static void StoreSeed(int seed);
    int CurrentSeed() const { return currentSeed; }

    /// Lays the stored seed's pile.
    void Begin(SceneObject& root, Camera& camera);
    /// Does nothing unless the pile is at rest and either empty or only fit for the cart.
    void TryStartCompletionSequence();
    /// False while a sequence owns the pile or a bag is on its way.
    bool TryRequestNewPile();

private:
    void BuildPile(int seed);
    /// A layout that is missing or unsound is logged, and the platform stays empty.
    BagPieces CreatePile(int seed, bool prepareArrival);
    void ClearPileImmediate();
    void OpenPile();
    void AdvanceSeed();

    Sequence ServiceCartFinale();
    Sequence EmptyPlatformPauseAndReset();
    Sequence RestartPile();
    Sequence BringNextPile();
    Sequence BuildPileArrival(int seed);

    Component& host;
    PlayState& state;
    SpritePile& pile;
    const LaneRow& lanes;
    PileEligibility& eligibility;
    TapHints& hints;

    Handle<SceneObject> sceneRoot;
    Handle<Camera> gameplayCamera;
    int currentSeed = 0;
};

} // namespace ostravel
