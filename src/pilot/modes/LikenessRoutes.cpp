/*
 * Carries out both ends of a hold as coroutines. Acceptance takes the bag off the heap and thaws
 * the others, then lets the pile settle while the bag rides its belt, and reopens the heap once
 * both are done. A return walks the bag back along its trail, restores the snapshot and reopens
 * the heap. Both work from the plan, trail and snapshot in the shared hold, so LetGo comes only
 * after these have been used.
 */
#include "pilot/modes/LikenessRoutes.h"

#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"
#include "pilot/belts/ReceiverMask.h"
#include "pilot/flight/Rewind.h"
#include "pilot/heap/Availability.h"
#include "pilot/heap/LuggageExtractionSolver.h"
#include "pilot/heap/MoveBag.h"
#include "pilot/heap/PileSettle.h"

namespace ostravel {
namespace {

constexpr float ReturnSpeed = 22;
constexpr float Reached = 0.001f;

constexpr float DockSeconds = 0.4f;
constexpr float RideSeconds = 1.05f;
constexpr float SwallowSeconds = 0.55f;
constexpr float RideScale = 0.72f;
constexpr float SwallowRise = 2.2f; // times the bag's half diagonal
constexpr int MouthSortingOrder = 6000;

} // namespace

Sequence LikenessRoutes::LikenessAccept(Handle<PilotBag> bag, bool tap) {
    return tap ? LiftAndSend(bag) : Send(bag);
}

// Each step is swept before it is taken and then recorded in the trail, so a lift that is blocked
// halfway can go back through positions the bag has already held.
Sequence LikenessRoutes::LiftAndSend(Handle<PilotBag> bag) {
    for (const Vec3& point : hold.heldPlan.Points) {
        while (Distance(bag->Position(), point) > Reached) {
            const Vec3 next = MoveTowards(bag->Position(), point, CarrySpeed * Time::Delta());
            if (!LuggageExtractionSolver::CanSweep(*bag, bag->Position(), next)) co_return co_await LikenessReturn(bag);
            bag->Object().SetPosition(next);
            hold.holdTrail.push_back(next);
            co_await NextFrame();
        }
    }
    co_await Send(bag);
}

// Removal comes before the thaw, so that the loop over the remaining bags leaves the travelling
// one alone. The ride and the settling then run side by side, and the slower of the two decides
// when play goes on.
Sequence LikenessRoutes::Send(Handle<PilotBag> bag) {
    heap.Remove(*bag);
    ThawHeap();
    const SequenceHandle travel = runner.StartPlayCoroutine(LikenessBeltTravel(bag));
    co_await settle.SettlePile(false);
    while (travel.IsRunning()) co_await NextFrame();

    // A pile that has not come to rest ends the sequence here: the heap is marked not ready, and
    // EndAccept is not reached.
    if (!settle.SettledWell()) {
        heap.IsBusy = heap.IsReady = false;
        co_return hud.ShowHint("game.hint.unsettled");
    }
    availability.RefreshAvailability();
    if (heap.IsStuckOnYellow()) co_await cart.CollectLikenessYellow();
    EndAccept();
}

void LikenessRoutes::ThawHeap() {
    for (PilotBag& bag : heap.Remaining()) {
        // The snapshot must hold each remaining bag, since `at` throws for one it does not know.
        bag.Body->Settings().interpolation = hold.grabSnapshot.at(bag).Interpolation;
        bag.Body->SetKinematic(false);
        bag.Body->WakeUp();
    }
}

void LikenessRoutes::EndAccept() {
    heap.IsBusy = heap.IsCollectingService = false;
    if (!heap.IsReady) return;
    hold.LetGo();
    availability.RefreshAvailability();
    hud.ShowHint(heap.RemainingCount > 0 ? "game.hint.next_bag" : "game.hint.good_shift");
}

Sequence LikenessRoutes::LikenessBeltTravel(Handle<PilotBag> bag) {
    const ConveyorLane& lane = heap.LaneOf(bag->Color);
    // Taken once and used for both belt points, so the bag slides in a single plane parallel to
    // the screen, 0.2 nearer the camera than it was.
    const float depth = stage.DepthOf(bag->Position()) - 0.2f;
    const Quat rotation = Euler(bag->IsDuffel ? 0.0f : 90.0f, 0, 0); // lying flat; a duffel lies so unturned
    co_await MoveBag(bag, stage.PointAtDepth(stage.GetLaneScreenPoint(lane, 0), depth), rotation, DockSeconds,
                     RideScale);

    // A local of the coroutine, so the mask lasts until the bag has been hidden. It sorts at 6000
    // and the bag at 6001, which puts the mask first.
    const ReceiverMask mouth(ReceiverMask::Kind::Depth, stage, lane, *bag);
    mouth.Mask().Object().SetName("Receiving mouth depth");
    mouth.Mask().SetSortingOrder(MouthSortingOrder);
    for (Renderer* renderer : bag->Renderers) renderer->SetSortingOrder(MouthSortingOrder + 1);

    co_await MoveBag(bag, stage.PointAtDepth(stage.GetLaneScreenPoint(lane, 1), depth), rotation, RideSeconds, 1);
    // 2.2 half diagonals exceed the whole diagonal, so the bag rises by more than its own size.
    const Vec3 inside = bag->Position() + stage.ViewUp() * (SwallowRise * Length(bag->VisualBounds().extents));
    co_await MoveBag(bag, inside, rotation, SwallowSeconds, 1);
    bag->Object().SetActive(false);
}

// Newest position first. With an empty trail the bag goes straight to the snapshot.
Sequence LikenessRoutes::LikenessReturn(Handle<PilotBag> bag, std::string_view reason) {
    for (const Vec3& point : hold.holdTrail | std::views::reverse) {
        while (Distance(bag->Position(), point) > Reached) {
            bag->Object().SetPosition(MoveTowards(bag->Position(), point, ReturnSpeed * Time::Delta()));
            co_await NextFrame();
        }
    }
    co_await rewind.RestoreSnapshot();

    hold.LetGo();
    heap.IsBusy = false;
    availability.RefreshAvailability();
    hud.ShowHint(reason);
}

} // namespace ostravel
