/*
 * Encodes pixels as a PNG in memory: stb passes the file to `append` in chunks, which gather in
 * one string.
 */
#include "engine/render/Png.h"

#include "engine/core/InvalidOperation.h"

#include <stb_image_write.h>

namespace ostravel {

std::string EncodePng(Vec2i size, std::span<const Color32> pixels) {
    std::string bytes;
    const auto append = [](void* target, void* data, int count) {
        static_cast<std::string*>(target)->append(static_cast<const char*>(data), count);
    };
    // PNG starts with the top row, the last one here, so the step is negative: -16 bytes for a
    // width of 4.
    const Color32* topRow = pixels.last(size.x).data();
    const int rowStep = -size.x * static_cast<int>(sizeof(Color32));
    if (!stbi_write_png_to_func(append, &bytes, size.x, size.y, sizeof(Color32), topRow, rowStep))
        throw InvalidOperation("The picture cannot be encoded");
    return bytes;
}

} // namespace ostravel
