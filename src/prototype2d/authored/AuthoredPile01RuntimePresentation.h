#pragma once

#include "prototype2d/authored/AuthoredPileArt.h"

namespace ostravel {

class Camera;

/// Dresses the authored first pile in its painted pictures, hides the bags that have none, and lets only the
/// manifest's two bags be taken. It goes together with the pile.
class AuthoredPile01RuntimePresentation {
public:
    /// None after one logged error, with every bag left as it was.
    static std::unique_ptr<AuthoredPile01RuntimePresentation> TryCreate(const Camera* camera, SceneObject* bagRoot,
                                                                        const BagPieces& bags);
    AuthoredPile01RuntimePresentation(const AuthoredPile01RuntimePresentation&) = delete;
    AuthoredPile01RuntimePresentation& operator=(const AuthoredPile01RuntimePresentation&) = delete;
    ~AuthoredPile01RuntimePresentation() { Dispose(); }

    /// Returns the bags that have just become tappable.
    BagPieces ApplyAuthoredEligibility(const BagPieces& bags) const;
    /// Ends at once: a painted pile does not shift, and what lay behind the bag is painted already.
    Sequence ApplyRemovalState(int removedBagId, BagPieces remaining) const;
    int RestOwnerCount() const { return static_cast<int>(art.owners.size()); }

private:
    AuthoredPile01RuntimePresentation(const Camera& camera, SceneObject& bagRoot, AuthoredPileArt art);
    void Dispose();

    void ApplyRestState(const BagPieces& bags);
    void DressOwner(const AuthoredPileArt::RestOwner& owner);
    void DressFoundation(const AuthoredPileArt::Foundation& foundation);
    void CreatePersistentContext(const AuthoredPileArt::RestOwner& owner);

    Vec3 BoundsCentreToWorld(const AuthoredPileManifest::PixelBounds& bounds) const;
    SpriteRef CreateSprite(TextureRef texture, std::string name) const;

    AuthoredPileArt art;
    Handle<SceneObject> presentationRoot;
    // The authoring image fills the camera's height.
    Vec2 viewCenter;
    float pixelsPerUnit;
};

} // namespace ostravel
