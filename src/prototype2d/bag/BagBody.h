#pragma once

#include "engine/render/SpriteRenderer.h"
#include "prototype2d/bag/BagAccess.h"
#include "prototype2d/layout/BagSpawnData.h"

namespace ostravel {

/// The sprites that make up a bag: its cell of the atlas or, without one, a suitcase of rounded shapes. They are laid
/// out in a unit box that the bag's scale stretches.
class BagBody {
public:
    void Build(SceneObject& bag, const BagSpawnData& spawn);

    SpriteRenderer* BodyRenderer() const { return parts.empty() ? nullptr : parts.front().renderer.Get(); }
    Vec2 HitSize() const { return hitSize; }
    Vec2 HitOffset() const { return hitOffset; }

    void SetShown(bool shown);
    void SetSortingOrder(int order);
    /// The less a bag can be moved, the duller it is.
    void ShowIdle(BagAccess access);
    void Brighten();
    /// Fades every part from its own alpha.
    void SetBodyAlpha(float value);

private:
    struct Part {
        Handle<SpriteRenderer> renderer;
        Color color;
        int relativeOrder;
    };

    void BuildFromAtlas(SpriteRef sprite, const BagSpawnData& spawn);
    void BuildFromShapes(const BagSpawnData& spawn);
    void AddShellDetail(const BagSpawnData& spawn);
    void AddHardware(const BagSpawnData& spawn);
    void AddTag(const BagSpawnData& spawn);
    void AddPart(std::string partName, SpriteRef sprite, Color color, Vec2 localPosition, Vec2 localScale,
                 int relativeOrder);

    Color GetIdleBodyColor(BagAccess access) const;
    void Paint(const Part& part) const;

    Handle<SceneObject> root;
    std::vector<Part> parts; // the body first
    bool usesProductionSprite = false;
    Color baseColor;
    Color displayBaseColor;
    float alpha = 1;
    Vec2 hitSize;
    Vec2 hitOffset;
};

} // namespace ostravel
