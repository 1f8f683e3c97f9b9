/*
 * Replaces the look of a 48-bag pile with painted pictures and decides which bags may be taken.
 * TryCreate loads all the art before it touches a bag; the rest state then hides every bag,
 * dresses those that have a role and grants eligibility last. Pixel rectangles of the authoring
 * image become world positions through a centre and a scale read from the camera once, at
 * construction, so a later camera change does not move them.
 */
#include "prototype2d/authored/AuthoredPile01RuntimePresentation.h"

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "prototype2d/layout/PileLayoutGenerator.h"

namespace ostravel {
namespace {

using Presentation = AuthoredPile01RuntimePresentation;

constexpr int RestSortingOrder = 1890; // just behind the platform's front
constexpr float FoundationCarryScale = 0.62f;
constexpr Color PrimaryCueColor{0.7f, 1, 0.62f, 0.34f};
constexpr Color AlternateCueColor{0.48f, 0.83f, 1, 0.26f};

// Only InvalidOperation becomes a logged error and an empty result; another type of exception
// passes through to the caller.
std::optional<AuthoredPileArt> TryLoadArt(const BagPieces& bags) try {
    return AuthoredPileArt::Load(bags);
} catch (const InvalidOperation& fault) {
    Log::Write(LogLevel::Error, fault.what());
    return std::nullopt;
}

} // namespace

std::unique_ptr<Presentation> Presentation::TryCreate(const Camera* camera, SceneObject* bagRoot,
                                                      const BagPieces& bags) {
    if (!camera || !bagRoot || bags.size() != PileLayoutGenerator::DefaultBagCount) {
        Log::Error("Pile 01 runtime binding requires a camera, bag root and 48 bags.");
        return nullptr;
    }
    auto art = TryLoadArt(bags);
    if (!art) return nullptr;
    std::unique_ptr<Presentation> presentation(new Presentation(*camera, *bagRoot, std::move(*art)));
    // Reads each bag without a null test. That holds because the loader has found 48 distinct ids
    // among exactly 48 entries, so none of them can be null.
    presentation->ApplyRestState(bags);
    return presentation;
}

// Bags on a route keep the eligibility they had. The others are set afresh, which also clears a
// forced opening.
BagPieces Presentation::ApplyAuthoredEligibility(const BagPieces& bags) const {
    BagPieces newlyTappable;
    for (const auto& bag : bags) {
        if (!bag || bag->IsRouting()) continue;
        const bool primary = bag == art.primaryBag;
        // Has to run before SetEligibility overwrites the old value: the primary bag is reported
        // on the change to tappable, not while it stays so.
        if (primary && !bag->TapEligible()) newlyTappable.push_back(bag);
        bag->SetEligibility({.tap = primary, .drag = primary || bag == art.alternateBag});
    }
    return newlyTappable;
}

Sequence Presentation::ApplyRemovalState(int /*removedBagId*/, BagPieces /*remaining*/) const {
    co_return;
}

// The view is twice the half height tall, so a 1920 pixel image with a half height of 9.6 gives
// 1920 / 19.2 = 100 pixels per unit. The scale reads the member, not the moved-from parameter, so
// art must stay declared before it.
Presentation::AuthoredPile01RuntimePresentation(const Camera& camera, SceneObject& bagRoot, AuthoredPileArt loaded)
    : art(std::move(loaded)), presentationRoot(bagRoot.CreateChild("Pile 01 Authored Runtime Presentation")),
      viewCenter(camera.Object().Position()), pixelsPerUnit(art.manifest.sourceHeight / (2 * camera.HalfHeight())) {}

void Presentation::Dispose() {
    if (presentationRoot) presentationRoot->Destroy();
}

void Presentation::ApplyRestState(const BagPieces& bags) {
    // Everything is switched off first. Bags without a role stay that way, and the dressing steps
    // below turn back on what they need.
    for (const auto& bag : bags) {
        bag->SetBodyAndShadowShown(false);
        bag->SetInteractionEnabled(false);
        bag->SetEligibility({});
    }
    for (const auto& owner : art.owners) DressOwner(owner);
    art.primaryBag->ConfigureAuthoredPickupCue(PrimaryCueColor);
    art.alternateBag->ConfigureAuthoredPickupCue(AlternateCueColor);
    for (const auto& foundation : art.foundations) DressFoundation(foundation);
    ApplyAuthoredEligibility(bags);
}

// The role is itself a pixel rectangle, so it gives its own centre. An owner with a context
// picture is drawn at 1891, one above that context at 1890.
void Presentation::DressOwner(const AuthoredPileArt::RestOwner& owner) {
    const auto& [role, bag, picture, context] = owner;
    if (context) CreatePersistentContext(owner);
    const Vec3 center = BoundsCentreToWorld(role);
    bag->ConfigureAuthoredRestPresentation(CreateSprite(picture, role.logicalId + " Production Rest"),
                                           {center, context ? RestSortingOrder + 1 : RestSortingOrder}, center,
                                           AuthoredPileArt::CarryScale(role.logicalId));
    // The blocked bag takes presses like the two playable ones but gets no eligibility from being
    // blocked, so it can answer without being moved.
    bag->SetInteractionEnabled(bag == art.primaryBag || bag == art.alternateBag ||
                               role.bagId == art.manifest.blockedBagId);
}

void Presentation::DressFoundation(const AuthoredPileArt::Foundation& foundation) {
    const auto& [role, bag, picture, atlasSprite] = foundation;
    const SpriteRef sprite = picture ? CreateSprite(picture, role.logicalId + " Buried Foundation Rest") : atlasSprite;
    // Fits the sprite to the role's width: 150 pixels at 100 per unit span 1.5 units, so a sprite
    // 0.5 units wide is scaled by 3. The floor of 0.01 avoids a division by zero.
    const float scaleToSpan = role.Size().x / pixelsPerUnit / std::max(sprite->LocalBounds().Size().x, 0.01f);
    bag->ConfigureAuthoredRestPresentation(sprite,
                                           {BoundsCentreToWorld(role), role.sortingOrder, scaleToSpan, role.rotation},
                                           art.primaryBag->HomePosition(), FoundationCarryScale);
}

// Hangs under the presentation root and not under the bag, so it stays in place when the bag is
// carried off and goes when the presentation does.
void Presentation::CreatePersistentContext(const AuthoredPileArt::RestOwner& owner) {
    const std::string name = owner.role.logicalId + " Persistent Static Context";
    SceneObject& object = presentationRoot->CreateChild(name);
    object.SetPosition(BoundsCentreToWorld(AuthoredPileArt::ContextBounds(owner.role.logicalId)));
    object.Add<SpriteRenderer>(CreateSprite(owner.context, name), Color::White, RestSortingOrder);
}

// Pixels count downwards and the world upwards, hence the negated y. In a 1080 by 1920 image at
// 100 pixels per unit, the centre (640, 860) is (100, -100) from the middle and lands one unit
// right of and one above the view centre.
Vec3 Presentation::BoundsCentreToWorld(const AuthoredPileManifest::PixelBounds& bounds) const {
    const Vec2 fromMiddle = bounds.Center() - Vec2(art.manifest.sourceWidth, art.manifest.sourceHeight) / 2.0f;
    return {viewCenter + Vec2(fromMiddle.x, -fromMiddle.y) / pixelsPerUnit, 0};
}

SpriteRef Presentation::CreateSprite(TextureRef texture, std::string name) const {
    return Sprite::Create(std::move(name), std::move(texture), {.pixelsPerUnit = pixelsPerUnit});
}

} // namespace ostravel
