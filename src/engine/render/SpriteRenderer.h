#pragma once

#include "engine/render/Renderer.h"

namespace ostravel {

/// Draws a sprite in its object's x-y plane, with the default sprite material until it is given another.
class SpriteRenderer final : public Renderer {
public:
    explicit SpriteRenderer(SpriteRef sprite = nullptr, Color color = Color::White, int sortingOrder = 0);

    const SpriteRef& GetSprite() const;
    void SetSprite(SpriteRef sprite);
    Color GetColor() const;
    void SetColor(Color color);
    bool FlipX() const;
    void SetFlipX(bool flip);

    Bounds LocalBounds() const override;
    void Submit(const Camera& camera, DrawList& list) override;
};

} // namespace ostravel
