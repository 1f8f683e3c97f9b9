/*
 * Watches over the heap frame by frame in direct-touch play and does nothing in other modes.
 * FinishTick first updates the throws, sends escaped bags back and prunes landings, and only then
 * asks whether the service or the victory is due, so both are judged on the current state. IsIdle
 * is the condition they share.
 */
#include "pilot/FinishLayer.h"

#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "foundation/AdGamePause.h"
#include "hall/HybridPlayfield.h"

namespace ostravel {
namespace {

constexpr float VictoryDelay = 0.35f;
constexpr float FallenDepth = 0.65f; // below the platform

// Works on a copy, so the contour's own material keeps its width, opacity and queue.
MaterialRef HaloOf(const Material& contour) {
    MaterialRef halo = contour.Copy();
    halo->Set("_Width", 10.0f);
    halo->Set("_Opacity", 0.3f);
    halo->Set("_GlowPulse", 1.0f);
    halo->SetRenderQueue(3030);
    return halo;
}

} // namespace

void FinishLayer::FinishInitialize() {
    // FinishTick calls this every frame, and the contour material marks the work as done.
    // FinishDispose clears it, so a later tick would build everything again.
    if (!mode.DirectTouch() || finishContourMaterial) return;
    finishContourMaterial = Material::Create(Shader::Load("Prototype3D/Rendering/DepthContour"));
    finishHaloMaterial = HaloOf(*finishContourMaterial);
    finishMaskMaterial = Material::Create(Shader::Load("Prototype3D/Rendering/SoftContourMask"));
    sounds.Load();
    patches.Build(heap);
    presentation.victory->BuildVictory(stage.Root().CreateChild("Shift complete — baggage tag"));
}

void FinishLayer::FinishTick() {
    if (!mode.DirectTouch()) return;
    FinishInitialize();
    flights.ThrowTick();
    RecoverEscapes();
    air.PruneLandings();
    // A settle that ends during a repair, or with a bag on the rim, leaves the heap unready, and maybe none follows.
    if (!heap.IsReady && !hold.HeldBag) afterDrop.StartIfIdle();
    if (IsServiceDue()) directService = runner.StartPlayCoroutine(presentation.service->DirectFinishService());
    patches.Tick();
    WatchForVictory();
}

void FinishLayer::RecoverEscapes() {
    for (PilotBag& bag : heap.Remaining()) {
        // Bags that are held, flying or kinematic are left alone, as something other than the
        // physics moves them.
        if (!bag.IsActive() || bag.Body->IsKinematic() || hold.Holds(bag) || air.IsFlying(bag) || !HasEscaped(bag))
            continue;
        ++heap.tally.OutsideRecoveryCount;
        slingshot.DirectStartReturn(bag, nullptr);
    }
}

bool FinishLayer::HasEscaped(PilotBag& bag) const {
    if (HybridPlayfield* field = stage.HybridField()) return field->IsLooseEscape(bag);
    // While the heap is being filled no bag counts as escaped. Afterwards, with the pile's centre
    // at height 1, a bag below 0.35 does.
    return !heap.IsFilling && bag.Position().y < stage.PileCenter().y - FallenDepth;
}

bool FinishLayer::IsIdle() const {
    return heap.IsReady && !heap.IsBusy && !heap.feelResetRequested && !hold.HeldBag && !belts.FeelHasTravellers() &&
           air.ReturningCount() == 0;
}

bool FinishLayer::IsServiceDue() const {
    // The conditions can hold for many frames, so the check on directService keeps a second run
    // from starting beside the first.
    return IsIdle() && !heap.IsFilling && !air.AnyFlying() && !air.AnyLanding() && !directService.IsRunning() &&
           heap.IsStuckOnYellow();
}

void FinishLayer::WatchForVictory() {
    // An interruption clears the start time, so the heap must stay idle and empty for the whole
    // delay: empty since 12.0, it wins at 12.35. After that the visible victory keeps later frames
    // from counting it again.
    if (!IsIdle() || heap.RemainingCount != 0 || heap.IsCollectingService) return finishEmptySince.reset();
    if (VictoryVisible()) return;
    const float now = AdGamePause::UnscaledTime();
    if (!finishEmptySince) finishEmptySince = now;
    if (now - *finishEmptySince < VictoryDelay) return;
    ++victoryCount;
    presentation.statistics->RecordCompletedHeap();
    presentation.victory->ShowVictory(victoryCount);
}

// Clears what belongs to the old heap. victoryCount is kept, because it numbers the victories
// across heaps.
void FinishLayer::FinishReset() {
    air.ClearReturnsAndLandings();
    directService = {};
    presentation.service->ServiceReset();
    finishEmptySince.reset();
    presentation.victory->HideVictory();
    presentation.guidance->FinishResetContours();
    patches.Reset();
}

void FinishLayer::FinishDispose() {
    runner.ClearCycleResources();
    patches.Dispose();
    sounds.Unload();
    finishContourMaterial = finishHaloMaterial = finishMaskMaterial = nullptr;
}

} // namespace ostravel
