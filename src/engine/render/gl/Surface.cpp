/*
 * Builds a framebuffer whose format decides how each attachment is stored: what will be read later
 * becomes a texture, the rest renderbuffers. Attachments go to the framebuffer bound at the time,
 * so the constructor binds first, then attaches, checks and clears. A multisampled surface has no
 * picture of its own; CopyTo resolves it into a surface with one sample.
 */
#include "engine/render/gl/Surface.h"

#include "engine/core/InvalidOperation.h"
#include "engine/render/gl/TextureUnit.h"

namespace ostravel {

Surface::Surface(const Format& format) : format(format) {
    const GLenum depthAttachment =
        format.depth == GL_DEPTH24_STENCIL8 ? GL_DEPTH_STENCIL_ATTACHMENT : GL_DEPTH_ATTACHMENT;
    Bind();
    if (format.color == GL_NONE) {
        AttachTexture(depthAttachment, format.depth);
        // Acts on the texture that AttachTexture left bound.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    } else {
        if (format.samples > 1)
            AttachBuffer(GL_COLOR_ATTACHMENT0, format.color, colorBuffer);
        else
            AttachTexture(GL_COLOR_ATTACHMENT0, format.color);
        if (format.depth != GL_NONE) AttachBuffer(depthAttachment, format.depth, depthBuffer);
    }
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw InvalidOperation("The graphics device cannot draw into a picture of this kind");
    Clear({});
}

Surface& Surface::Ensure(std::optional<Surface>& slot, const Format& format) {
    // Making it anew destroys the old surface, so references and picture names taken from it no
    // longer hold.
    return slot && slot->format == format ? *slot : slot.emplace(format);
}

void Surface::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, format.size.x, format.size.y);
}

void Surface::Clear(Vec4 color) const {
    Bind();
    glClearColor(color.x, color.y, color.z, color.w);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void Surface::ForgetDepth() const {
    constexpr GLenum Attachments[] = {GL_DEPTH_ATTACHMENT, GL_STENCIL_ATTACHMENT};
    Bind();
    glInvalidateFramebuffer(GL_FRAMEBUFFER, std::size(Attachments), Attachments);
}

void Surface::CopyTo(const Surface& other) const {
    const Vec2i size = format.size;
    // Reading and drawing end up bound to different framebuffers, so whatever draws next must bind
    // its surface first.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, other.framebuffer);
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void Surface::AttachTexture(GLenum attachment, GLenum storage) const {
    BindTexture(TextureUnit::Scratch, texture);
    glTexStorage2D(GL_TEXTURE_2D, 1, storage, format.size.x, format.size.y);
    SetSampling(GL_TEXTURE_2D, GL_CLAMP_TO_EDGE, false);
    glFramebufferTexture2D(GL_FRAMEBUFFER, attachment, GL_TEXTURE_2D, texture, 0);
}

void Surface::AttachBuffer(GLenum attachment, GLenum storage, GLuint buffer) const {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    // One sample is asked for as 0: GL may give more than the 1 requested, and the buffer would
    // then not match the single-sampled colour texture.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, format.samples > 1 ? format.samples : 0, storage, format.size.x,
                                     format.size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

} // namespace ostravel
