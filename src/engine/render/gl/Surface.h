#pragma once

#include "engine/core/Color.h"
#include "engine/render/gl/GlName.h"

#include <optional>

namespace ostravel {

/// A framebuffer with its attachments. Its picture is a texture: the colour when there is one sample, and the depth
/// when there is no colour.
class Surface {
public:
    struct Format {
        Vec2i size;
        GLenum color = GL_SRGB8_ALPHA8; // or GL_NONE
        GLenum depth = GL_DEPTH24_STENCIL8;
        int samples = 1;

        bool operator==(const Format&) const = default;
    };

    /// Starts transparent black. Throws when the device cannot draw into such a surface.
    explicit Surface(const Format& format);

    /// The surface in the slot, made anew when it is missing or of another format.
    static Surface& Ensure(std::optional<Surface>& slot, const Format& format);

    Vec2i Size() const { return format.size; }
    GLuint Picture() const { return texture; }
    /// Draws and reads here from now on.
    void Bind() const;
    /// Binds it too. The colour is linear.
    void Clear(Vec4 color) const;
    /// Tells a tiling GPU that it need not write depth and stencil out to memory.
    void ForgetDepth() const;
    /// The other is of the same size.
    void CopyTo(const Surface& other) const;

private:
    void AttachTexture(GLenum attachment, GLenum storage) const;
    void AttachBuffer(GLenum attachment, GLenum storage, GLuint buffer) const;

    Format format;
    GlFramebuffer framebuffer;
    GlTexture texture;
    GlRenderbuffer colorBuffer;
    GlRenderbuffer depthBuffer;
};

} // namespace ostravel
