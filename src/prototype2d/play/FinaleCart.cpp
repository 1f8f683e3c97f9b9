/*
 * Plays the cart's part of the finale: it is built at the entrance, drives to its stop, takes the
 * resting bags one by one and leaves. The calls must come in the order DriveIn, Load, DriveOff,
 * because each drive starts from a fixed point and not from where the cart is.
 */
#include "prototype2d/play/FinaleCart.h"

#include "foundation/art/MissingArt.h"
#include "foundation/art/ProductionArtSpriteLibrary.h"
#include "foundation/art/RidazorPalette.h"
#include "foundation/art/RuntimeShapeFactory.h"
#include "prototype2d/bag/BagJourneys.h"
#include "prototype2d/bag/TweenClock.h"

namespace ostravel {
namespace {

constexpr Vec3 Entrance{-7.15f, -5.78f, 0};
constexpr Vec3 Stop{-2.62f, -5.52f, 0};
constexpr Vec3 Exit{-7.25f, -5.78f, 0};
// Comes to (-2.44, -5.24), slightly right of and above the parked cart's origin.
constexpr Vec3 LoadingPoint = Stop + Vec3(0.18f, 0.28f, 0);
constexpr float LoadedScale = 0.18f;
// The fallback shapes are layered around this: shadow 2600, body 2601, rail and wheels 2602.
constexpr int CartOrder = 2601;

void BuildCartFromShapes(SceneObject& cart) {
    using Shapes = RuntimeShapeFactory;
    const auto hex = RidazorPalette::Hex;
    Shapes::AddSprite(cart, "Cart Shadow", Shapes::Capsule(), RidazorPalette::Shadow, {0.08f, -0.18f, 0},
                      {2.05f, 0.72f}, CartOrder - 1);
    Shapes::AddSprite(cart, "Cart Body", Shapes::RoundedRectangle(0.18f), hex("D4A93F"), {}, {1.86f, 0.78f}, CartOrder);
    Shapes::AddSprite(cart, "Cart Rail", Shapes::RoundedRectangle(0.16f), hex("E8D895"), {0, 0.34f, 0}, {1.66f, 0.14f},
                      CartOrder + 1);
    for (const auto& [name, x] : {std::pair("Left Wheel", -0.62f), std::pair("Right Wheel", 0.62f)})
        Shapes::AddSprite(cart, name, Shapes::Circle(), hex("27323E"), {x, -0.43f, 0}, Vec2(0.3f), CartOrder + 1);
}

SceneObject& CreateServiceCart(SceneObject& sceneRoot) {
    using Art = ProductionArtSpriteLibrary;
    SceneObject& cart = sceneRoot.CreateChild("Service Baggage Cart Finale");
    if (const SpriteRef picture = Art::LoadServiceBaggageCart())
        Art::AddScaledSprite(&cart, "Production Service Cart Artwork", picture, {0, 0.22f, 0}, {3.9f, 2.6f}, CartOrder);
    else {
        MissingArt::Report("Service cart picture", Art::ServiceBaggageCartV3ResourcePath, "a cart drawn from shapes");
        BuildCartFromShapes(cart);
    }
    return cart;
}

Sequence AnimateTransformPosition(Handle<SceneObject> target, Vec3 start, Vec3 end, float duration) {
    for (TweenClock clock(duration); clock.Advance();) {
        target->SetPosition(Lerp(start, end, clock.Smooth()));
        co_await NextFrame();
    }
    // Lands exactly on the end point, whatever fraction the last frame of the loop reached.
    target->SetPosition(end);
}

} // namespace

FinaleCart::FinaleCart(SceneObject& sceneRoot) : cart(CreateServiceCart(sceneRoot)) {
    cart->SetPosition(Entrance);
}

Sequence FinaleCart::DriveIn() {
    return AnimateTransformPosition(cart, Entrance, Stop, 0.58f);
}

Sequence FinaleCart::Load(SpritePile* pile) {
    // A separate, sorted list, so taking bags out of the pile below does not disturb the loop.
    const BagPieces bags = TopmostFirst(pile->Resting());
    for (const Handle<BagPiece>& bag : bags) {
        // The loop waits between bags, so a handle may have become empty since the list was made.
        if (!bag) continue;
        bag->MarkRouting();
        co_await AnimateLift(bag, 0.055f);
        co_await AnimateMove(bag, LoadingPoint, 0.16f, LoadedScale);
        // Only now does the bag leave the pile; during its flight it still belongs to it.
        pile->Remove(bag);
        pile->WriteOff(*bag);
    }
}

Sequence FinaleCart::DriveOff() {
    co_await AnimateTransformPosition(cart, Stop, Exit, 0.48f);
    // The handle has no object to move after this, so the cart cannot be driven again.
    cart->Destroy();
}

} // namespace ostravel
