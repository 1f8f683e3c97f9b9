/*
 * Ends a heap as a coroutine: it lets the pile settle, sends a cart for the remaining bags if that
 * went well, and then hands the heap back. DirectFinishService keeps the heap busy throughout, and
 * the collection it awaits marks the time the cart is out. The loader holds the cargo and
 * temporary materials, which are given up when the cart is cleared away.
 */
#include "presentation/service/YellowService.h"

#include "engine/core/Time.h"
#include "foundation/art/ProductionArtSpriteLibrary.h"
#include "pilot/heap/Availability.h"
#include "pilot/heap/PileSettle.h"
#include "presentation/service/CartLoader.h"
#include "presentation/service/ServiceCartPresentation.h"

namespace ostravel {
namespace {

constexpr Vec2 StopOnScreen{0.3f, 0.13f};
constexpr float StopDepth = 14; // well in front of the heap
constexpr float DriveLength = 7;

// Half the time covers 0.875 of the way.
float SlowingDown(float share) {
    return 1 - std::pow(1 - share, 3.0f);
}

// Half the time covers about 0.31 of the way.
float SpeedingUp(float share) {
    return std::pow(share, 1.7f);
}

Sequence Drive(Handle<ServiceCartPresentation> cart, Vec3 from, Vec3 to, float seconds, float (*ease)(float)) {
    for (float share = 0; share < 1; share += Time::Delta() / seconds) {
        cart->Object().SetPosition(Lerp(from, to, ease(share)));
        co_await NextFrame();
    }
    // The last step usually passes 1 and ends the loop, so the exact end point is set here.
    cart->Object().SetPosition(to);
}

} // namespace

Sequence YellowService::DirectFinishService() {
    heap.IsBusy = true;
    heap.directSettlement.Stop();
    co_await settle.SettlePile(false);
    // The reset flag is read again after each wait here, since it can be raised while this
    // coroutine is suspended.
    if (!heap.feelResetRequested && settle.SettledWell()) co_await CollectPresentationYellow();

    // Bags are still there, for instance because the pile did not settle and no cart came, so play
    // goes on.
    if (heap.RemainingCount > 0 && !heap.feelResetRequested) {
        heap.IsReady = true;
        heap.feedback = "game.hint.packing";
    }
    heap.IsCollectingService = false;
    heap.IsBusy = false;
    availability.DirectRefreshAvailability();
    hud.UpdateHud();
}

Sequence YellowService::CollectPresentationYellow() {
    heap.IsCollectingService = true;
    hud.ShowHint("game.hint.last_cart");
    const Handle<ServiceCartPresentation> cart = CreateCart();
    const Vec3 stop = stage.PointAtDepth(StopOnScreen * stage.ScreenSize(), StopDepth);
    // Measured along the view's own right axis, so the cart crosses the screen sideways however
    // the camera is turned. It also leaves by this point.
    const Vec3 entry = stop - stage.ViewRotation() * Right * DriveLength;
    loader.Reset();

    co_await Drive(cart, entry, stop, 0.62f, SlowingDown);
    cart->Brake(0.22f);
    co_await loader.Load(cart);
    co_await WaitSeconds(0.2f);
    cart->Brake(-0.25f);
    co_await Drive(cart, stop, entry, 0.7f, SpeedingUp);

    ClearServiceCart(cart->Object(), loader.Cargo(), loader.TemporaryMaterials());
    heap.IsCollectingService = false;
}

ServiceCartPresentation& YellowService::CreateCart() {
    SceneObject& object = runner.TrackCycleResource(stage.Root().CreateChild("Service baggage cart"));
    object.SetRotation(stage.ViewRotation());
    auto& cart = object.Add<ServiceCartPresentation>();
    cart.Initialize(ProductionArtSpriteLibrary::LoadServiceBaggageCart());
    return cart;
}

void YellowService::ServiceReset() {
    loader.Reset();
}

void YellowService::ClearServiceCart(SceneObject& cart, const std::vector<Handle<PilotBag>>& cargo,
                                     std::vector<MaterialRef>& temporaryMaterials) {
    // Bags are moved out from under the cart before it is destroyed, or they would go with it.
    // They are switched off, not destroyed.
    for (const auto& bag : cargo) {
        if (!bag) continue;
        bag->Object().SetParent(&stage.BagRoot(), SceneObject::Keep::World);
        bag->Object().SetActive(false);
    }
    temporaryMaterials.clear();
    cart.Destroy();
}

} // namespace ostravel
