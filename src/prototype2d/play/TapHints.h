#pragma once

#include "prototype2d/play/LaneRow.h"
#include "prototype2d/play/PlayState.h"
#include "prototype2d/play/SpritePile.h"

namespace ostravel {

/// Rocks a bag that could be tapped: soon after the pile has changed, and again whenever the player stays idle. Its
/// times are seconds that no time scale stops.
class TapHints {
public:
    static constexpr float InitialTapHintDelay = 0.32f;
    static constexpr float NewlyFreedTapHintDelay = 0.78f;
    static constexpr float RepairedLaneTapHintDelay = 0.24f;

    TapHints(Component& host, const PlayState& state, const SpritePile& pile, const LaneRow& lanes)
        : host(host), state(state), pile(pile), lanes(lanes) {}

    BagPieces GetTapHintCandidates(std::optional<BagColorId> color = {}) const;
    /// Takes the place of any sequence that is still waiting.
    void ScheduleTapHintSequence(BagPieces candidates, float initialDelay);
    /// Once a frame.
    void TryPlayIdleTapHint();
    /// Stops what is playing and what is waiting to.
    void RegisterPlayerActivity();
    void ResetForNewPile();

private:
    bool CanShowTapHint(const BagPiece* bag) const;
    Sequence PlayTapHintSequence(BagPieces candidates, float initialDelay, int revision);
    void PostponeIdleHint(float seconds);

    Component& host;
    const PlayState& state;
    const SpritePile& pile;
    const LaneRow& lanes;

    float nextTapHintTime = 0;
    std::size_t tapHintCursor = 0;   // idle hints take the candidates in turn
    int tapHintSequenceRevision = 0; // only a sequence scheduled under this one may play
};

} // namespace ostravel
