/*
 * Turns a shader's source into two GLSL ES stages, compiles and links them, and keeps the uniform
 * locations that drawing needs. Shared properties become uniforms; instanced ones become vertex
 * attributes that the vertex stage passes on, so that both stages read either kind under its own
 * name. Only a program that linked is connected to its texture units and locations.
 */
#include "engine/render/gl/Program.h"

#include "engine/core/Log.h"
#include "engine/render/gl/TextureUnit.h"

namespace ostravel {
namespace {

using Type = ShaderSource::Type;

constexpr std::pair<const char*, TextureUnit> RendererSamplers[] = {{"uShadowMap", TextureUnit::ShadowMap},
                                                                    {"uOcclusionMap", TextureUnit::OcclusionMap},
                                                                    {"uReflection", TextureUnit::Reflection},
                                                                    {"uSource", TextureUnit::Source}};

// The sampler carries its own precision, since the precision line in Opening covers floats only.
std::string_view GlslType(Type type) {
    if (type == Type::Texture) return "highp sampler2D";
    return type == Type::Float ? "float" : "vec4";
}

std::string Opening(const ShaderSource& source, std::string_view definitions, std::string_view varying) {
    std::string text = fmt::format("#version 300 es\nprecision highp float;\n#define varying {}\n", varying);
    for (const auto& [id, type] : source.shared) text += fmt::format("uniform {} {};\n", GlslType(type), id.Name());
    // Reads as flat out or flat in once the macro is applied; the value belongs to an instance and
    // does not vary over a triangle.
    for (const auto& [id, type] : source.instanced)
        text += fmt::format("flat varying {} {};\n", GlslType(type), id.Name());
    // The definitions follow the uniforms, so that defining a uniform's name as 0.0 leaves its
    // declaration whole and replaces just the later uses.
    return text + std::string(definitions) + source.common;
}

std::string VertexText(const ShaderSource& source, std::string_view definitions) {
    std::string attributes, handOver;
    // Locations count up in the order of source.instanced, so three properties take 9, 10 and 11.
    int location = Program::FirstPropertyAttribute;
    for (const auto& [id, type] : source.instanced) {
        attributes += fmt::format("layout(location = {}) in {} a{};\n", location++, GlslType(type), id.Name());
        // Runs before Vertex(), which can therefore read the properties by name.
        handOver += fmt::format("{0} = a{0};\n", id.Name());
    }
    return Opening(source, definitions, "out") + attributes + source.vertex + "void main() {\n" + handOver +
           "gl_Position = Vertex();\n}\n";
}

std::string FragmentText(const ShaderSource& source, std::string_view definitions) {
    return Opening(source, definitions, "in") + source.fragment +
           "out vec4 oColor;\nvoid main() { oColor = Fragment(); }\n";
}

std::string InfoLog(void (*read)(GLuint, GLsizei, GLsizei*, GLchar*), GLuint object) {
    std::array<char, 1024> text{};
    read(object, text.size(), nullptr, text.data());
    return text.data();
}

} // namespace

Program::Program(const Shader& shader, const DeviceLimits& limits, bool withEffect) {
    std::string definitions = fmt::format("#define SHADOW_TAPS {}\n", limits.shadowTaps);
    if (!withEffect) definitions += fmt::format("#define {} 0.0\n", shader.Source().effect->Name());
    std::string messages = Attach(GL_VERTEX_SHADER, VertexText(shader.Source(), definitions));
    messages += Attach(GL_FRAGMENT_SHADER, FragmentText(shader.Source(), definitions));
    glLinkProgram(name);
    GLint status = GL_FALSE;
    // No compile status is asked for: a stage that did not compile fails the link too, and
    // messages still holds its log.
    glGetProgramiv(name, GL_LINK_STATUS, &status);
    linked = status == GL_TRUE;
    if (linked)
        Connect(shader.Source());
    else
        Log::Error("Cannot compile the shader {}: {}{}", shader.Name(), messages, InfoLog(glGetProgramInfoLog, name));
}

// On false the program used before stays in use, so the caller must skip its draw.
bool Program::Use() const {
    if (linked) glUseProgram(name);
    return linked;
}

std::string Program::Attach(GLenum stage, const std::string& text) const {
    const GLuint object = glCreateShader(stage);
    const char* characters = text.c_str();
    glShaderSource(object, 1, &characters, nullptr);
    glCompileShader(object);
    glAttachShader(name, object);
    glDeleteShader(object); // it lasts as long as the program
    return InfoLog(glGetShaderInfoLog, object);
}

void Program::Connect(const ShaderSource& source) {
    glUseProgram(name);
    for (const auto& [sampler, unit] : RendererSamplers)
        glUniform1i(glGetUniformLocation(name, sampler), static_cast<int>(unit));
    // Kept in the order of source.shared, which is what Location() counts by. A uniform that the
    // program does not use gets -1, which glUniform ignores.
    for (const auto& property : source.shared)
        locations.push_back(glGetUniformLocation(name, std::string(property.id.Name()).c_str()));
    receivesShadows = glGetUniformLocation(name, "uReceivesShadows");
}

} // namespace ostravel
