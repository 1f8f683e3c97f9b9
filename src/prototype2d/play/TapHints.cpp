/*
 * Plays hints in two ways: a delayed sequence for bags that were handed in, and an idle hint that
 * is polled and plays once its deadline has passed. Sequences and player activity both push that
 * deadline on. A revision number retires waiting sequences without cancelling them: each keeps the
 * number it was started with and gives up when the current one differs.
 */
#include "prototype2d/play/TapHints.h"

#include "engine/core/Time.h"

namespace ostravel {
namespace {

constexpr float TapHintSequenceInterval = 0.48f;
constexpr float IdleTapHintDelay = 3.6f;
constexpr float IdleTapHintRepeatDelay = 5.5f;
constexpr std::size_t MaxTapHintsPerSequence = 1;

} // namespace

BagPieces TapHints::GetTapHintCandidates(std::optional<BagColorId> color) const {
    // Without a colour, bags of every colour pass.
    return pile.Where([&](const BagPiece& bag) { return CanShowTapHint(&bag) && (!color || bag.ColorId() == color); });
}

void TapHints::ScheduleTapHintSequence(BagPieces candidates, float initialDelay) {
    std::erase_if(candidates, [this](const auto& bag) { return !CanShowTapHint(bag.Get()); });
    if (candidates.empty()) return PostponeIdleHint(IdleTapHintDelay);

    // Keeps the idle hint clear of the sequence. Three candidates still play one hint, so after a
    // delay of 0.78 the idle hint waits 0.78 + 0.48 + 3.6 = 4.86 seconds.
    const float playing = std::min(candidates.size(), MaxTapHintsPerSequence) * TapHintSequenceInterval;
    PostponeIdleHint(initialDelay + playing + IdleTapHintDelay);
    host.Run(PlayTapHintSequence(TopmostFirst(std::move(candidates)), initialDelay, ++tapHintSequenceRevision));
}

void TapHints::TryPlayIdleTapHint() {
    if (state.IsHandBusy() || state.activeRouteAnimations > 0 || Time::UnscaledNow() < nextTapHintTime) return;
    const BagPieces candidates = TopmostFirst(GetTapHintCandidates());
    for (std::size_t tried = 0; tried < candidates.size(); ++tried) {
        // The list may have shrunk since the cursor was set, so the index wraps: a cursor of 4
        // with 3 candidates tries 1, 2 and then 0. The cursor moves only when a bag really plays.
        const std::size_t index = (tapHintCursor + tried) % candidates.size();
        if (!candidates[index]->PlayTapHint()) continue;
        tapHintCursor = (index + 1) % candidates.size();
        break;
    }
    PostponeIdleHint(candidates.empty() ? IdleTapHintDelay : IdleTapHintRepeatDelay);
}

void TapHints::RegisterPlayerActivity() {
    // Enough to end every waiting sequence, as each compares its number when it wakes.
    ++tapHintSequenceRevision;
    for (const auto& bag : pile.Bags())
        if (bag) bag->StopTapHint();
    PostponeIdleHint(IdleTapHintDelay);
}

void TapHints::ResetForNewPile() {
    RegisterPlayerActivity();
    tapHintCursor = 0;
}

bool TapHints::CanShowTapHint(const BagPiece* bag) const {
    return bag && bag->TapEligible() && bag->IsInteractive() && lanes.IsWorking(bag->ColorId());
}

Sequence TapHints::PlayTapHintSequence(BagPieces candidates, float initialDelay, int revision) {
    co_await WaitRealSeconds(initialDelay);
    std::size_t played = 0;
    for (const Handle<BagPiece>& bag : candidates) {
        // Tested after the wait, since the player may have acted meanwhile. Leaving here does not
        // touch the idle deadline.
        if (revision != tapHintSequenceRevision || state.inputLocked || state.IsHandBusy()) co_return;
        // Candidates were tested when scheduled, but may have been taken or covered since; such a
        // bag does not use up the sequence's one hint.
        if (!CanShowTapHint(bag.Get()) || !bag->PlayTapHint()) continue;
        if (++played == MaxTapHintsPerSequence) break;
        co_await WaitRealSeconds(TapHintSequenceInterval);
    }
    if (revision == tapHintSequenceRevision) PostponeIdleHint(IdleTapHintRepeatDelay);
}

void TapHints::PostponeIdleHint(float seconds) {
    nextTapHintTime = Time::UnscaledNow() + seconds;
}

} // namespace ostravel
