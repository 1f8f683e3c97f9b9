#pragma once

#include "prototype2d/authored/AuthoredPile01RuntimePresentation.h"
#include "prototype2d/layout/PileLayout.h"

namespace ostravel {

/// The bags on the platform, with the shadow beneath them and, for the authored pile, its pictures.
class SpritePile {
public:
    void Build(SceneObject& sceneRoot);
    /// Onto an empty platform.
    void Fill(const PileLayout& layout);
    /// Where that fails, the bags keep their ordinary look.
    void DressAsAuthoredPile(const Camera* camera);
    void Clear();

    int Seed() const { return seed; }
    const BagPieces& Bags() const { return bags; }
    /// Those that lie in the pile and pass the test, in the order of their ids.
    template <class Test>
    BagPieces Where(Test test) const {
        BagPieces found;
        for (const auto& bag : bags)
            if (bag && !bag->IsRouting() && test(*bag)) found.push_back(bag);
        return found;
    }
    BagPieces Resting() const;
    bool HasOnlyMaintenanceBags() const;
    /// None unless the authored pile lies there.
    const AuthoredPile01RuntimePresentation* Authored() const { return authoredPile01Presentation.get(); }

    /// The bag is no longer in the pile, but counts until it is written off.
    void Remove(Handle<BagPiece> bag) { std::erase(bags, bag); }
    /// Destroys a bag that has reached its receiver or the cart.
    void WriteOff(BagPiece& bag);
    int DisplayedBagCount() const { return displayedBagCount; }

    void UpdatePileShadow();

private:
    Handle<SceneObject> bagRoot;
    Handle<SceneObject> luggageShadowRoot;
    Handle<SpriteRenderer> pileShadowRenderer;
    std::unique_ptr<AuthoredPile01RuntimePresentation> authoredPile01Presentation;
    BagPieces bags;
    int displayedBagCount = 0;
    int seed = 0;
};

} // namespace ostravel
