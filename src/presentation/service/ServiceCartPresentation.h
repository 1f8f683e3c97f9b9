#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/render/Assets.h"
#include "engine/scene/Component.h"

#include <vector>

namespace ostravel {

/// Makes its object look like a small sprung cart. The front wall is drawn a second time over the cargo, so that bags
/// seem to sit inside. Whoever made it drives it by moving the object along its x axis.
class ServiceCartPresentation final : public Component {
public:
    /// Of the first row of cargo; later rows draw over it.
    static constexpr int CargoSortingOrder = 2620;
    static constexpr int CargoQueue = 3100;
    static constexpr int SlotsInRow = 4;

    /// Without the picture it warns, and carries its cargo unseen.
    void Initialize(const SpriteRef& art);

    /// What springs and tilts; cargo goes below it.
    SceneObject& Body() const { return *body; }
    /// In the world.
    Vec3 CargoSlot(int slot) const;

    void Land() { velocity -= 0.6f; }
    /// Kicks the body upward, in units a second.
    void Brake(float amount) { velocity += amount; }

    void OnLateFrame() override;

private:
    void BuildFrontWall(const TextureRef& art);
    void Wheel(Vec2 position, float radius);

    Handle<SceneObject> body;
    Handle<SceneObject> shadow;
    std::vector<Handle<SceneObject>> wheels;
    float spring = 0; // how far the body is above its rest
    float velocity = 0;
    float lastX = 0;
};

} // namespace ostravel
