/*
 * Copies a picture into sRGB storage and keeps it current. The constructor sends all rows,
 * Refreshed what the texture still has to send, both through Upload.
 */
#include "engine/render/gl/DeviceTexture.h"

#include "engine/render/MipLevels.h"
#include "engine/render/gl/TextureUnit.h"

#include <bit>

namespace ostravel {

DeviceTexture::DeviceTexture(Texture& texture) {
    const TextureOptions options = texture.Options();
    const auto longestSide = static_cast<unsigned>(std::max(texture.Width(), texture.Height()));
    // Enough levels to reach one texel: 256 by 64 gives a bit width of 9, for longest sides of 256
    // down to 1.
    const int levels = options.mipmaps ? static_cast<int>(std::bit_width(longestSide)) : 1;
    BindTexture(TextureUnit::Scratch, name);
    // This storage is immutable: later uploads can replace texels, but not the size or the number
    // of levels.
    glTexStorage2D(GL_TEXTURE_2D, levels, GL_SRGB8_ALPHA8, texture.Width(), texture.Height());
    SetSampling(GL_TEXTURE_2D, options.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE, options.mipmaps);
    Upload(texture, true);
}

GLuint DeviceTexture::Refreshed(Texture& texture) const {
    Upload(texture, false);
    return name;
}

void DeviceTexture::Upload(Texture& texture, bool all) const {
    texture.SendRows(all, [&](int level, int firstRow, std::span<const Color32> rows) {
        // The rows are as wide as their level, so 512 texels at a width of 128 are 4 rows.
        const int width = LevelSize(texture.Size(), level).x;
        BindTexture(TextureUnit::Scratch, name);
        glTexSubImage2D(GL_TEXTURE_2D, level, 0, firstRow, width, static_cast<int>(rows.size()) / width, GL_RGBA,
                        GL_UNSIGNED_BYTE, rows.data());
    });
}

} // namespace ostravel
