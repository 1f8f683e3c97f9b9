/*
 * Keeps the list of bags in the pile and, apart from it, a count of the bags still displayed.
 * Build comes first, as it makes the roots that Fill hangs bags and their shadows on; the authored
 * look is then made from the bags that Fill has placed. A taken bag leaves the list at Remove but
 * the count only at WriteOff, so the two differ while bags travel.
 */
#include "prototype2d/play/SpritePile.h"

#include "engine/core/Log.h"
#include "foundation/art/RuntimeShapeFactory.h"
#include "prototype2d/layout/PileLayoutGenerator.h"

namespace ostravel {
namespace {

constexpr Color MoundShadowColor{0.018f, 0.022f, 0.075f, 0.085f};
constexpr int MoundShadowOrder = 170;

} // namespace

void SpritePile::Build(SceneObject& sceneRoot) {
    bagRoot = sceneRoot.CreateChild("Procedural Luggage Pile");
    pileShadowRenderer =
        RuntimeShapeFactory::AddWorldSprite(*bagRoot, "Luggage Mound Shadow", RuntimeShapeFactory::SoftCircle(),
                                            MoundShadowColor, {0, -4.92f, 0}, {7.2f, 2.25f}, MoundShadowOrder);
    luggageShadowRoot = bagRoot->CreateChild("Luggage Shadow Root");
}

void SpritePile::Fill(const PileLayout& layout) {
    seed = layout.Seed;
    for (const BagSpawnData& spawn : layout.Bags) {
        auto& bag = bagRoot->CreateChild(fmt::format("Bag {:02} {}", spawn.Id, NameOf(spawn.Color))).Add<BagPiece>();
        bag.Configure(spawn, luggageShadowRoot.Get());
        bags.emplace_back(bag);
    }
    displayedBagCount = static_cast<int>(bags.size());
    UpdatePileShadow();
}

void SpritePile::DressAsAuthoredPile(const Camera* camera) {
    authoredPile01Presentation = AuthoredPile01RuntimePresentation::TryCreate(camera, bagRoot.Get(), bags);
    if (!authoredPile01Presentation)
        Log::Error("Pile 01 authored presentation failed; retaining gameplay fallback art.");
}

void SpritePile::Clear() {
    authoredPile01Presentation.reset();
    // The list is already empty while the loop runs. Bags that Remove took out earlier are not
    // disposed of here but by WriteOff.
    for (const auto& bag : std::exchange(bags, {})) {
        if (!bag) continue;
        bag->StopTapHint();
        bag->DisposeVisual();
    }
    displayedBagCount = 0;
}

BagPieces SpritePile::Resting() const {
    return Where([](const BagPiece&) { return true; });
}

bool SpritePile::HasOnlyMaintenanceBags() const {
    // An empty list has no bag of another colour either, so it is ruled out first.
    return !bags.empty() && Where([](const BagPiece& bag) { return bag.ColorId() != BagColorId::Yellow; }).empty();
}

void SpritePile::WriteOff(BagPiece& bag) {
    bag.DisposeVisual();
    // If Clear has set the count to 0 while a bag was still away, it stays at 0.
    displayedBagCount = std::max(0, displayedBagCount - 1);
}

void SpritePile::UpdatePileShadow() {
    if (!pileShadowRenderer) return;
    // The root makes the shadow fade slowly at first: with a quarter of the default bags left, its
    // alpha is still half, 0.0425 instead of 0.085. The clamp holds it there for layouts larger
    // than the default.
    const float fullness = Clamp01(static_cast<float>(bags.size()) / PileLayoutGenerator::DefaultBagCount);
    pileShadowRenderer->SetColor(MoundShadowColor.WithAlpha(MoundShadowColor.a * std::sqrt(fullness)));
}

} // namespace ostravel
