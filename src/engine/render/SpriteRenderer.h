#pragma once

#include "engine/render/Renderer.h"

namespace ostravel {

/// Draws a sprite in its object's x-y plane, with the default sprite material until it is given another.
class SpriteRenderer final : public Renderer {
public:
    explicit SpriteRenderer(SpriteRef sprite = nullptr, Color color = Color::White, int sortingOrder = 0);

    const SpriteRef& GetSprite() const { return sprite; }
    void SetSprite(SpriteRef value) { sprite = std::move(value); }
    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }
    bool FlipX() const { return flipX; }
    void SetFlipX(bool flip) { flipX = flip; }

    Bounds LocalBounds() const override;
    void Submit(const Camera& camera, DrawList& list) override;

private:
    SpriteRef sprite;
    Color color;
    bool flipX = false;
};

} // namespace ostravel
