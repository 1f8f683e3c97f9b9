#pragma once

#include "engine/core/Color.h"
#include "engine/core/Tracked.h"
#include "engine/render/Assets.h"

#include <functional>
#include <span>
#include <string>
#include <vector>

namespace ostravel {

class PictureFile;

struct TextureOptions {
    bool repeat = false;
    bool mipmaps = false;
};

/// A bilinear sRGB picture with straight alpha, rows from the bottom.
class Texture : public Tracked {
public:
    static TextureRef Create(std::string name, Vec2i size, std::vector<Color32> pixels, TextureOptions options = {});
    /// A picture with its own depth and stencil buffer for a camera to draw into; transparent black at first.
    static TextureRef CreateTarget(std::string name, Vec2i size);
    /// The packaged picture, or none. Cached.
    static TextureRef Load(std::string_view path);
    Texture(std::string name, Vec2i size, TextureOptions options);
    ~Texture() override;

    const std::string& Name() const { return name; }
    Vec2i Size() const { return size; }
    int Width() const { return Size().x; }
    int Height() const { return Size().y; }

    /// Replaces the pixels of a region of a texture made by Create.
    void Write(Vec2i corner, Vec2i regionSize, std::span<const Color32> region);
    /// A copy of the pixels of a created or packaged picture. Needs no renderer.
    std::vector<Color32> ReadPixels() const;

    // For the renderer.
    using Upload = std::function<void(int level, int firstRow, std::span<const Color32> rows)>;
    TextureOptions Options() const { return options; }
    bool IsTarget() const { return isTarget; }
    /// Hands over all levels, or what has changed since the last call, if anything.
    void SendRows(bool all, const Upload& upload);

private:
    std::string name;
    Vec2i size;
    TextureOptions options;
    bool isTarget = false;
    std::vector<Color32> pixels;       // of a created picture
    std::unique_ptr<PictureFile> file; // of a packaged one
    int writtenFrom = 0;
    int writtenTo = 0;
};

} // namespace ostravel
