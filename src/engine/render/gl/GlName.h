/*
 * Ties the life of an OpenGL object to a C++ object, which generates the name when constructed and
 * deletes it when destroyed. The context has to be current at both moments.
 */
#pragma once

#include <GLES3/gl3.h>

#include <utility>

namespace ostravel {

/// Owns one OpenGL object.
template <void (*Generate)(GLsizei, GLuint*), void (*Delete)(GLsizei, const GLuint*)>
class GlName {
public:
    GlName() { Generate(1, &name); }
    // The source is left with 0, which the delete calls ignore, so just one owner deletes the
    // object. Declaring this constructor also rules out copying and assignment.
    GlName(GlName&& other) noexcept : name(std::exchange(other.name, 0)) {}
    ~GlName() { Delete(1, &name); }

    operator GLuint() const { return name; }

private:
    GLuint name = 0;
};

/// A place in the bound buffer, as OpenGL wants it.
inline const void* BufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes); // NOLINT(performance-no-int-to-ptr)
}

using GlBuffer = GlName<glGenBuffers, glDeleteBuffers>;
using GlFramebuffer = GlName<glGenFramebuffers, glDeleteFramebuffers>;
using GlRenderbuffer = GlName<glGenRenderbuffers, glDeleteRenderbuffers>;
using GlTexture = GlName<glGenTextures, glDeleteTextures>;
using GlVertexArray = GlName<glGenVertexArrays, glDeleteVertexArrays>;

} // namespace ostravel
