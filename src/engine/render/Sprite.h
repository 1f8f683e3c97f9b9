#pragma once

#include "engine/core/Bounds.h"
#include "engine/core/Rect.h"
#include "engine/render/Assets.h"

#include <string>

namespace ostravel {

/// A rectangle of a texture with a size in world units.
class Sprite {
public:
    struct Cut {
        Rect rect;              // pixels; left empty, the whole texture
        Vec2 pivot{0.5f, 0.5f}; // fractions of the rectangle
        float pixelsPerUnit = 100;
        Vec4 border; // of the nine slices, in pixels: left, bottom, right, top
    };

    static SpriteRef Create(std::string name, TextureRef texture, const Cut& cut);
    /// The whole packaged picture, pivoted at its centre and named after its file, or none. Cached.
    static SpriteRef Load(std::string_view path);
    Sprite(std::string name, TextureRef texture, const Cut& cut);

    const std::string& Name() const { return name; }
    const TextureRef& GetTexture() const { return texture; }
    Rect PixelRect() const { return cut.rect; }
    /// The rectangle in texture coordinates.
    Rect UvRect() const;
    /// From the rectangle's bottom left corner.
    Vec2 PivotPixels() const { return cut.pivot * cut.rect.Size(); }
    float PixelsPerUnit() const { return cut.pixelsPerUnit; }
    Vec4 Border() const { return cut.border; }
    /// In world units, about the pivot.
    Bounds LocalBounds() const;

private:
    std::string name;
    TextureRef texture;
    Cut cut;
};

} // namespace ostravel
