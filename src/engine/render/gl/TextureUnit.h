#pragma once

#include "engine/render/gl/GlName.h"

namespace ostravel {

/// A shader's own textures take the units from 0 up; these are the renderer's.
enum class TextureUnit { ShadowMap = 8, OcclusionMap, Reflection, Source, Scratch };

inline void BindTexture(TextureUnit unit, GLuint texture, GLenum kind = GL_TEXTURE_2D) {
    glActiveTexture(GL_TEXTURE0 + static_cast<int>(unit));
    glBindTexture(kind, texture);
}

/// Makes the texture that was bound last bilinear.
inline void SetSampling(GLenum kind, GLint wrap, bool mipmaps) {
    glTexParameteri(kind, GL_TEXTURE_MIN_FILTER, mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    glTexParameteri(kind, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(kind, GL_TEXTURE_WRAP_T, wrap);
}

} // namespace ostravel
