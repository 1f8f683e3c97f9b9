#pragma once

#include "engine/render/Shader.h"
#include "engine/render/gl/DeviceLimits.h"
#include "engine/render/gl/GlName.h"

namespace ostravel {

/// A shader, compiled and linked. One that fails is logged once and draws nothing.
class Program {
public:
    static constexpr int FirstPropertyAttribute = 9;

    Program(const Shader& shader, const DeviceLimits& limits, bool withEffect);
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program() { glDeleteProgram(name); }

    /// False when it did not compile.
    bool Use() const;
    /// Of the shader's shared property with that index.
    GLint Location(std::size_t property) const { return locations[property]; }
    void SetReceivesShadows(bool receives) const { glUniform1f(receivesShadows, receives ? 1 : 0); }

private:
    std::string Attach(GLenum stage, const std::string& text) const;
    void Connect(const ShaderSource& source);

    GLuint name = glCreateProgram();
    bool linked = false;
    std::vector<GLint> locations;
    GLint receivesShadows = -1;
};

} // namespace ostravel
