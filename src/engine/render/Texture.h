#pragma once

#include "engine/core/Color.h"
#include "engine/render/Assets.h"

#include <span>
#include <string>
#include <vector>

namespace ostravel {

struct TextureOptions {
    bool repeat = false;
    bool mipmaps = false;
};

/// A bilinear sRGB picture with straight alpha, rows from the bottom.
class Texture {
public:
    static TextureRef Create(std::string name, Vec2i size, std::vector<Color32> pixels, TextureOptions options = {});
    /// A picture with its own depth and stencil buffer for a camera to draw into; transparent black at first.
    static TextureRef CreateTarget(std::string name, Vec2i size);
    /// The packaged picture, or none. Cached.
    static TextureRef Load(std::string_view path);

    const std::string& Name() const;
    Vec2i Size() const;
    int Width() const { return Size().x; }
    int Height() const { return Size().y; }

    /// Replaces the pixels of a region of a texture made by Create.
    void Write(Vec2i corner, Vec2i regionSize, std::span<const Color32> pixels);
    /// A copy of the pixels of a created or packaged picture. Needs no renderer.
    std::vector<Color32> ReadPixels() const;
};

} // namespace ostravel
