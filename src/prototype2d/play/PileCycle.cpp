/*
 * Runs the change from one pile to the next. A finale or a restart locks the input, clears the
 * stage in its own way and ends in BringNextPile, which advances the seed, builds the pile, lets
 * it arrive and unlocks the input. The first pile skips all this and is laid directly by Begin,
 * which must come first because it supplies the scene root, the camera and the seed.
 */
#include "prototype2d/play/PileCycle.h"

#include "engine/core/Log.h"
#include "engine/storage/Preferences.h"
#include "prototype2d/bag/BagJourneys.h"
#include "prototype2d/layout/PileLayoutGenerator.h"
#include "prototype2d/layout/PileValidation.h"
#include "prototype2d/play/FinaleCart.h"

namespace ostravel {
namespace {

constexpr int AuthoredSeed = PileLayoutGenerator::AuthoredPile01Seed;

/// A whole pile coming or going, in seconds.
struct Wave {
    float stagger; // from the first bag's start to the last one's
    float eachBag;
    float total;
};

constexpr Wave Arrival{0.72f, 0.38f, 1.14f};
constexpr Wave Departure{0.12f, 0.22f, 0.36f};
constexpr float EmptyPlatformPause = 1.15f;
constexpr float LoadedCartPause = 1.05f;

// The list is taken by value, so the coroutine owns its copy and does not depend on the caller's.
// On arrival the last of several bags starts at 0.72 and is done at 1.10, inside the total of
// 1.14.
Sequence PlayWave(BagPieces bags, Wave wave, Sequence (*animate)(Handle<BagPiece>, float delay, float duration)) {
    for (int i = 0, count = std::ssize(bags); i < count; ++i)
        if (bags[i]) bags[i]->Run(animate(bags[i], wave.stagger * InverseLerp(0, count - 1, i), wave.eachBag));
    co_await WaitSeconds(wave.total);
}

std::optional<PileLayout> GenerateSoundLayout(int seed) try {
    PileLayout layout = PileLayoutGenerator::Generate(seed);
    // Throwing sends a rejected layout the same way as a generator that fails: it is logged and no
    // layout is returned.
    if (const auto verdict = PileValidation::Validate(&layout); !verdict) throw InvalidOperation(verdict.error);
    return layout;
} catch (const std::exception& fault) {
    Log::Error("Ridazor pile validation failed: {}", fault.what());
    return std::nullopt;
}

} // namespace

void PileCycle::StoreSeed(int seed) {
    Preferences::SetInt(SeedPreferenceKey, seed);
    Preferences::Save();
}

void PileCycle::Begin(SceneObject& root, Camera& camera) {
    sceneRoot = root;
    gameplayCamera = camera;
    currentSeed = Preferences::GetInt(SeedPreferenceKey, AuthoredSeed);
    BuildPile(currentSeed);
}

void PileCycle::TryStartCompletionSequence() {
    if (!state.IsAtRest()) return;
    if (pile.HasOnlyMaintenanceBags() && lanes.IsYellowBroken())
        host.Run(ServiceCartFinale());
    else if (pile.Bags().empty())
        host.Run(EmptyPlatformPauseAndReset());
}

bool PileCycle::TryRequestNewPile() {
    if (!state.IsAtRest()) return false;
    host.Run(RestartPile());
    return true;
}

void PileCycle::BuildPile(int seed) {
    CreatePile(seed, false);
    OpenPile();
}

BagPieces PileCycle::CreatePile(int seed, bool prepareArrival) {
    // Clearing comes before generating, so a failed layout cannot leave the old pile standing.
    ClearPileImmediate();
    if (ConveyorLane* yellowLane = lanes.YellowLane()) yellowLane->ResetMaintenanceForNewCycle();
    const auto layout = GenerateSoundLayout(seed);
    if (!layout) return {};

    pile.Fill(*layout);
    if (seed == AuthoredSeed)
        pile.DressAsAuthoredPile(gameplayCamera.Get());
    else if (prepareArrival)
        for (const auto& bag : pile.Bags()) PrepareForArrival(*bag, bag->Id());
    return pile.Bags();
}

void PileCycle::ClearPileImmediate() {
    hints.ResetForNewPile();
    pile.Clear();
    // The held bag belonged to the pile just cleared, so the pointer must not go on dragging it.
    state.heldBag = nullptr;
    state.isDragging = false;
}

void PileCycle::OpenPile() {
    hints.ScheduleTapHintSequence(eligibility.RefreshEligibility(), TapHints::InitialTapHintDelay);
}

/// The authored pile repeats.
void PileCycle::AdvanceSeed() {
    // Adding one to the largest int would overflow, so the count starts again at 1.
    if (currentSeed == std::numeric_limits<int>::max())
        currentSeed = 1;
    else if (currentSeed != AuthoredSeed)
        ++currentSeed;
    StoreSeed(currentSeed);
}

Sequence PileCycle::ServiceCartFinale() {
    state.inputLocked = true;
    FinaleCart cart(*sceneRoot);
    co_await cart.DriveIn();
    co_await cart.Load(&pile);
    // Loading has taken bags out of the pile, so eligibility is worked out again.
    eligibility.RefreshEligibility();
    co_await WaitSeconds(LoadedCartPause);
    co_await cart.DriveOff();
    co_await BringNextPile();
}

Sequence PileCycle::EmptyPlatformPauseAndReset() {
    state.inputLocked = true;
    co_await WaitSeconds(EmptyPlatformPause);
    co_await BringNextPile();
}

Sequence PileCycle::RestartPile() {
    state.inputLocked = true;
    co_await PlayWave(pile.Bags(), Departure, AnimateDeparture);
    co_await BringNextPile();
}

Sequence PileCycle::BringNextPile() {
    AdvanceSeed();
    co_await BuildPileArrival(currentSeed);
    // Unlocking comes last, so the player cannot touch bags that are still arriving.
    state.inputLocked = false;
}

Sequence PileCycle::BuildPileArrival(int seed) {
    const BagPieces arriving = CreatePile(seed, true);
    // The authored pile was not prepared for an arrival, so it gets a single frame instead of the
    // wave.
    if (pile.Authored()) {
        co_await NextFrame();
    } else {
        co_await PlayWave(arriving, Arrival, AnimateArrival);
        // Bags become touchable only after the whole wave, not one by one as they land.
        for (const auto& bag : pile.Resting()) bag->SetInteractionEnabled(true);
    }
    OpenPile();
}

} // namespace ostravel
