/*
 * Runs a coroutine in which a cart drives in, takes the bags left in the heap one at a time, and
 * drives off again. Each round refreshes availability, picks the highest removable bag, fetches it
 * and lets the pile settle. Load takes the bag out of the heap, which is what brings the loop to
 * its end. The size of the cargo list decides where the next bag goes.
 */
#include "pilot/modes/LikenessCart.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "foundation/art/ProductionArtSpriteLibrary.h"
#include "pilot/heap/Availability.h"
#include "pilot/heap/LuggageExtractionSolver.h"
#include "pilot/heap/MoveBag.h"
#include "pilot/heap/PileSettle.h"

namespace ostravel {
namespace {

constexpr float CallSeconds = 0.7f; // before the cart appears
constexpr float DriveSeconds = 0.7f;
constexpr float LegSeconds = 0.2f;    // for each point of a bag's plan
constexpr float SwingSeconds = 0.32f; // over to the cart, and again down onto it
constexpr float LingerSeconds = 0.4f;

constexpr Vec2 StopOnScreen{0.27f, 0.12f};
constexpr float StopDepth = 14;
constexpr float DriveLength = 7;
constexpr Vec2 CartSize{3.9f, 2.6f};
constexpr int CartSortingOrder = 2601;

constexpr int Columns = 4;
constexpr float CargoScale = 0.42f;
constexpr int CargoQueue = 3100; // among the sprites, so that it is drawn over the cart

} // namespace

Sequence LikenessCart::CollectLikenessYellow() {
    heap.IsCollectingService = true;
    hud.ShowHint("game.hint.cart_collecting");
    co_await WaitSeconds(CallSeconds);

    const SpriteRef picture = ProductionArtSpriteLibrary::LoadServiceBaggageCart();
    if (!picture) {
        // Throwing would end the caller too, and leave the heap busy for good.
        heap.IsCollectingService = false;
        co_return Log::Error("Service cart art is missing.");
    }
    BuildCart(picture);
    // BuildCart sets stop, so the entry can be worked out only after it.
    const Vec3 entry = stop + Left * DriveLength;
    co_await Drive(entry, stop);

    // A reset is noticed only between two bags, after the fetch and the settling; the cart is then
    // cleared where it stands, without driving off.
    while (!(mode.gameFeel && heap.feelResetRequested)) {
        if (heap.RemainingCount < 1) {
            co_await WaitSeconds(LingerSeconds);
            co_await Drive(stop, entry);
            break;
        }
        // Taking a bag changes what the others rest on, so IsRemovable must be fresh before the
        // next choice.
        availability.RefreshAvailability();
        PilotBag* bag = HighestRemovable();
        if (!bag) co_return GiveUp("game.hint.no_path");
        co_await Fetch(bag);
        co_await settle.SettlePile(false);
        if (!settle.SettledWell()) co_return GiveUp("game.hint.unsettled");
    }
    Clear();
    heap.IsCollectingService = false;
}

void LikenessCart::BuildCart(const SpriteRef& picture) {
    cart = runner.TrackCycleResource(stage.Root().CreateChild("Service baggage cart"));
    cart->SetRotation(stage.ViewRotation());
    ProductionArtSpriteLibrary::AddScaledSprite(cart.Get(), "Approved service cart", picture, {}, CartSize,
                                                CartSortingOrder);
    // On a screen of 1000 by 2000 this is the point (270, 240), at a depth of 14.
    stop = stage.PointAtDepth(StopOnScreen * stage.ScreenSize(), StopDepth);
}

Sequence LikenessCart::Drive(Vec3 from, Vec3 to) {
    for (float elapsed = 0; elapsed < DriveSeconds; elapsed += Time::Delta()) {
        cart->SetPosition(Lerp(from, to, SmoothStep(elapsed / DriveSeconds)));
        co_await NextFrame();
    }
    // The loop ends without drawing the full fraction of 1, so the last step is made exact here.
    cart->SetPosition(to);
}

PilotBag* LikenessCart::HighestRemovable() {
    PilotBag* highest = nullptr;
    for (PilotBag& bag : heap.Remaining()) {
        // Of two bags at the same height the first one found stays.
        if (!bag.IsRemovable || (highest && bag.Position().y <= highest->Position().y)) continue;
        // The solver is asked only about a bag that would be the highest so far; if it finds no
        // way out, a lower bag can still win.
        if (!mode.DirectTouch() || StillHasWayOut(bag)) highest = &bag;
    }
    return highest;
}

/// The shipped game's own plans are no paths, so there the solver has the last word.
bool LikenessCart::StillHasWayOut(PilotBag& bag) {
    ExtractionPlan plan = LuggageExtractionSolver::Evaluate(bag, stage.PilotCamera(), heap.carryHeight, std::nullopt,
                                                            availability.PickRadius());
    if (plan.State == ExtractionState::Blocked) return false;
    // Stored because Fetch takes its path from heap.PlanOf.
    heap.extractionPlans[bag] = std::move(plan);
    return true;
}

/// The heap stands still until the bag lies on the cart.
Sequence LikenessCart::Fetch(Handle<PilotBag> bag) {
    // The fetched bag is still among these, so it leaves physics too. Load removes it from the
    // heap before the loop at the end, so it is not handed back.
    for (PilotBag& other : heap.Remaining()) other.TakeFromPhysics();
    bag->EnableBagContacts(false);

    // A copy, so that the points stay valid over the many frames of the walk, whatever becomes of
    // the heap's entry.
    const ExtractionPlan plan = heap.PlanOf(*bag);
    for (const Vec3& point : plan.Points) co_await MoveBag(bag, point, bag->Rotation(), LegSeconds, 1);

    const Vec3 place = NextCargoPosition();
    // At least 1 above its place: with a carry height of 3 and a place at 2.5 the bag swings over
    // at 3.5.
    const Vec3 above(place.x, std::max(heap.carryHeight, place.y + 1), place.z);
    const Quat upright;
    co_await MoveBag(bag, above, upright, SwingSeconds, 1);
    co_await MoveBag(bag, place, upright, SwingSeconds, CargoScale);

    Load(*bag);
    for (PilotBag& other : heap.Remaining()) other.HandBackToPhysics({}, {});
}

Vec3 LikenessCart::NextCargoPosition() const {
    const auto column = static_cast<float>(cargo.size() % Columns);
    const auto row = static_cast<float>(NextRow());
    // The sixth bag finds five loaded, so column 1 and row 1: x = -0.5 * 0.48 - 0.42 = -0.66, y =
    // 0.78, z = -0.04.
    const Vec3 onBed((column - 1.5f) * 0.48f - 0.42f, row * 0.3f + 0.48f, -(row * 0.02f + 0.02f));
    return stop + stage.ViewRotation() * onBed;
}

int LikenessCart::NextRow() const {
    return static_cast<int>(cargo.size()) / Columns;
}

void LikenessCart::Load(PilotBag& bag) {
    for (Renderer* renderer : bag.Renderers) {
        std::vector<MaterialRef> slots = renderer->Materials();
        for (MaterialRef& slot : slots) {
            // Each slot gets its own copy, because a queue set on a shared material would change
            // everything else drawn with it.
            slot = cargoMaterials.emplace_back(slot->Copy());
            slot->SetRenderQueue(CargoQueue);
        }
        renderer->SetMaterials(std::move(slots));
        // Read before the bag joins the cargo, so the row is the one it was placed in: 2603 for
        // the sixth bag.
        renderer->SetSortingOrder(CartSortingOrder + 1 + NextRow());
    }
    bag.Object().SetParent(cart.Get(), SceneObject::Keep::World);
    cargo.emplace_back(bag);

    heap.Remove(bag);
    ++heap.tally.ServiceCollectedCount;
    hud.UpdateHud();
}

void LikenessCart::GiveUp(std::string_view hint) {
    heap.IsReady = false;
    Clear();
    hud.ShowHint(hint);
}

void LikenessCart::Clear() {
    presentation.service->ClearServiceCart(*cart, cargo, cargoMaterials);
    // Emptied only after the presentation has been given them; a later cart counts its places from
    // 0 again.
    cargo.clear();
    cargoMaterials.clear();
}

} // namespace ostravel
