#pragma once

#include "engine/ui/Graphic.h"

namespace ostravel {

/// A sprite, or without one a flat rectangle.
class Image final : public Graphic {
public:
    enum class Mode {
        Stretched,
        Sliced, // the sprite's border keeps its size; the corners shrink evenly where they would meet
    };

    explicit Image(Color color = Color::White, SpriteRef sprite = nullptr, Mode mode = Mode::Stretched);

    const SpriteRef& GetSprite() const { return sprite; }
    void SetSprite(const SpriteRef& value) { Change(sprite, value); }
    Mode GetMode() const { return mode; }
    void SetMode(Mode value) { Change(mode, value); }
    /// A stretched sprite keeps its shape, as large as fits.
    bool KeepsAspect() const { return keepsAspect; }
    void SetKeepsAspect(bool value) { Change(keepsAspect, value); }
    /// Above 1 the sliced border is drawn smaller.
    float PixelsPerUnitMultiplier() const { return multiplier; }
    void SetPixelsPerUnitMultiplier(float value) { Change(multiplier, value); }

    TextureRef MainTexture() const override;

private:
    void BuildMesh(UiMesh& mesh, const Rect& rect) override;
    void BuildSlices(UiMesh& mesh, const Rect& rect) const;

    SpriteRef sprite;
    Mode mode;
    bool keepsAspect = false;
    float multiplier = 1;
};

} // namespace ostravel
