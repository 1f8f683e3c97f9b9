/*
 * Loads the Yellow bags with one main sequence, Load, and a ServiceLoadArc sequence of its own for
 * each bag on its way to the cart. Take lifts the chosen bag along its planned path, and the arc
 * carries it to its slot, where Stow counts it as collected. A bag is in servicePending from Seize
 * until it is stowed or put back, which both limits the number in the air and keeps it from being
 * chosen twice. When nothing can be chosen and nothing is in the air, a stuck bag is loosened
 * instead.
 */
#include "presentation/service/CartLoader.h"

#include "engine/core/Time.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "pilot/flight/AirTraffic.h"
#include "pilot/heap/LuggageExtractionSolver.h"
#include "presentation/feel/TactileAudio.h"
#include "presentation/service/BagLoosener.h"
#include "presentation/service/ServiceCartPresentation.h"

namespace ostravel {
namespace {

constexpr int MostInTheAir = 3;
constexpr float Beat = 0.06f;    // between two looks at the heap
constexpr float Patience = 0.4f; // before a bag is loosened
constexpr float RetryDelay = 0.08f;
constexpr float LiftSpeed = 16;
constexpr float ArrivalDistance = 0.006f;
constexpr float ArcSeconds = 0.46f;
constexpr float ArcHeight = 0.7f;
constexpr float CargoScale = 0.39f;

// The limits are squares: about 0.28 for speed and 0.45 for spin.
bool LiesStill(const RigidBody& body) {
    return SquaredLength(body.Velocity()) <= 0.08f && SquaredLength(body.AngularVelocity()) <= 0.2f;
}

float TopOf(const PilotBag& bag) {
    return bag.ContactShape->WorldBounds().Max().y;
}

} // namespace

Sequence CartLoader::Load(Handle<ServiceCartPresentation> cart) {
    // The count drops only in Stow, so the loop keeps turning while the last bags are still
    // flying.
    while (heap.RemainingCount > 0) {
        if (PilotBag* selected = ServiceFlyingCount() < MostInTheAir ? ChooseBagToLift() : nullptr) {
            co_await Take(selected, cart);
            continue;
        }
        // A bag in the air may change what can be reached when it lands or is put back, so the 0.4
        // s of patience run only while none is flying.
        if (!servicePending.empty())
            blockedSince.reset();
        else if (!blockedSince)
            blockedSince = Time::Now();
        else if (Time::Now() - *blockedSince > Patience)
            co_await BreakDeadlock();
        co_await WaitSeconds(Beat);
    }
    while (!servicePending.empty()) co_await NextFrame();
}

// A sequence still running would go on to stow its bag in the cleared lists, so all must have
// ended. Slots are booked from 0 again.
void CartLoader::Reset() {
    loosener.Reset();
    servicePending.clear();
    cargo.clear();
    temporaryMaterials.clear();
    bookedSlots = 0;
    retryAfter.clear();
    blockedSince.reset();
}

bool CartLoader::IsWaiting(PilotBag& bag) const {
    return bag.Color == BagColorId::Yellow && !servicePending.contains(bag) && !air.IsReturning(bag);
}

bool CartLoader::IsReadyToLift(PilotBag& bag) const {
    // An assisted bag may still be moving from the push; waiting for it to lie still would let it
    // sink back.
    if (!IsWaiting(bag) || (!loosener.IsAssisted(bag) && !LiesStill(*bag.Body))) return false;
    const auto retry = retryAfter.find(bag);
    return retry == retryAfter.end() || Time::Now() >= retry->second;
}

PilotBag* CartLoader::ChooseBagToLift() const {
    PilotBag* highest = nullptr;
    for (PilotBag& bag : heap.Remaining()) {
        // Height is compared first, so a plan is made only for a bag above the best one so far. A
        // blocked bag never becomes the best.
        if (!IsReadyToLift(bag) || (highest && bag.Position().y <= highest->Position().y)) continue;
        if (loosener.ServiceExtractionPlan(bag).State != ExtractionState::Blocked) highest = &bag;
    }
    return highest;
}

PilotBag* CartLoader::ChooseBagToLoosen() const {
    // Least recently loosened first, then the highest top. With (turn, top) of (0, 1.2), (0, 0.9)
    // and (2, 1.5) the first one wins, so one stuck bag cannot take up every attempt.
    const auto rank = [this](PilotBag& bag) { return std::pair(loosener.AssistTurnOf(bag), -TopOf(bag)); };
    PilotBag* next = nullptr;
    for (PilotBag& bag : heap.Remaining())
        if (IsWaiting(bag) && !bag.Body->IsKinematic() && (!next || rank(bag) < rank(*next))) next = &bag;
    return next;
}

Sequence CartLoader::Take(Handle<PilotBag> selected, Handle<ServiceCartPresentation> cart) {
    const ExtractionPlan plan = Seize(*selected);
    bool blocked = plan.State == ExtractionState::Blocked;
    for (const Vec3& point : plan.Points) {
        while (!blocked && Distance(selected->Position(), point) > ArrivalDistance) {
            const Vec3 next = MoveTowards(selected->Position(), point, LiftSpeed * Time::Delta());
            // Swept again for each step, as the heap may have shifted since the plan was made.
            blocked = !LuggageExtractionSolver::CanSweep(*selected, selected->Position(), next);
            if (blocked) break;
            selected->SetFeelPose(next, selected->Rotation());
            co_await NextFrame();
        }
    }
    if (blocked) {
        co_await PutBack(selected);
        co_return;
    }
    sounds.PlayFeelSound("pop", selected->IsSoftBag() ? 0.65f : 0.58f, selected->Id);
    // The slot is booked at take-off, so bags in the air together never share one, and a bag that
    // was put back has not used one up.
    runner.StartPlayCoroutine(ServiceLoadArc(selected, cart, bookedSlots++));
    co_await WaitSeconds(Beat);
}

ExtractionPlan CartLoader::Seize(PilotBag& bag) {
    // A seized bag counts as progress, so the wait before loosening starts over.
    blockedSince.reset();
    servicePending.emplace(bag);
    presentation.guidance->FinishClearOwnedCue(bag);
    if (loosener.IsAssisted(bag)) loosener.ForgetAssisted();
    bag.TakeFromPhysics();
    // While its contacts are on, or the solver would see no grip.
    ExtractionPlan plan = loosener.ServiceExtractionPlan(bag);
    bag.EnableBagContacts(false);
    return plan;
}

Sequence CartLoader::PutBack(Handle<PilotBag> selected) {
    // Out of the pending set and back in physics before the loosening, which gives up at once on a
    // kinematic body. The retry delay is set afterwards and so counts from the end of the push:
    // ending at 10 s, the bag can be chosen again from 10.08 s.
    servicePending.erase(selected);
    selected->HandBackToPhysics({}, {});
    co_await loosener.ServiceLoosenBag(selected);
    retryAfter[selected] = Time::Now() + RetryDelay;
}

Sequence CartLoader::BreakDeadlock() {
    PilotBag* stuck = ChooseBagToLoosen();
    if (!stuck) co_return blockedSince.reset();
    co_await loosener.ServiceLoosenBag(stuck);
    blockedSince.reset();
    co_await WaitSeconds(Beat);
}

Sequence CartLoader::ServiceLoadArc(Handle<PilotBag> bag, Handle<ServiceCartPresentation> cart, int slot) {
    const Vec3 start = bag->Position();
    const Vec3 scale = bag->Object().LocalScale();
    const Quat startRotation = bag->Rotation();
    const Quat stowed = stage.ViewRotation() * Euler(-12, -24, slot % 2 == 1 ? 6.0f : -7.0f);
    DrawAsCargo(*bag, slot);

    // Halfway, at u = 0.5, the bag is midway to the slot, at the full 0.7 of extra height and at
    // 0.695 of its size. The slot is asked for on each frame, so the bag follows a cart that
    // moves.
    for (float u = 0; u < 1; u += Time::Delta() / ArcSeconds) {
        const float eased = SmoothStep(u);
        const Vec3 rise = stage.ViewUp() * ArcHeight * std::sin(Pi * u);
        bag->SetFeelPose(Lerp(start, cart->CargoSlot(slot), eased) + rise, Slerp(startRotation, stowed, eased));
        bag->Object().SetLocalScale(scale * Lerp(1.0f, CargoScale, eased));
        co_await NextFrame();
    }
    // The loop ends once u reaches 1 without drawing that pose, so the final one is set here,
    // before Stow attaches the bag.
    bag->SetFeelPose(cart->CargoSlot(slot), stowed);
    bag->Object().SetLocalScale(scale * CargoScale);
    Stow(*bag, *cart);
}

void CartLoader::DrawAsCargo(PilotBag& bag, int slot) {
    using Cart = ServiceCartPresentation;
    for (Renderer* renderer : bag.Renderers) {
        // Works on copies, so that other bags with the same materials keep their render queue. The
        // copies are also held in temporaryMaterials. Integer division gives the slots of one row
        // the same sorting order, and the next row one more.
        std::vector<MaterialRef> copies = renderer->Materials();
        for (MaterialRef& material : copies) {
            material = temporaryMaterials.emplace_back(material->Copy());
            material->SetRenderQueue(Cart::CargoQueue);
        }
        renderer->SetMaterials(std::move(copies));
        renderer->SetSortingOrder(Cart::CargoSortingOrder + slot / Cart::SlotsInRow);
    }
}

void CartLoader::Stow(PilotBag& bag, ServiceCartPresentation& cart) {
    // Keeps the world pose, so the bag does not jump when it becomes part of the cart.
    bag.Object().SetParent(&cart.Body(), SceneObject::Keep::World);
    cargo.emplace_back(bag);
    cart.Land();
    sounds.PlayFeelSound("land", 0.33f, bag.Id);
    bag.Removed = true;
    bag.IsRemovable = false;
    --heap.RemainingCount;
    ++heap.tally.ServiceCollectedCount;
    presentation.statistics->RecordSortedBaggage(bag);
    servicePending.erase(bag);
    hud.UpdateHud();
}

} // namespace ostravel
