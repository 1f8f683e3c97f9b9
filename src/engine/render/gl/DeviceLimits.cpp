/*
 * Asks the current OpenGL context what it can do. A software rasteriser gets the struct's modest
 * defaults when the quality is left to the device.
 */
#include "engine/render/gl/DeviceLimits.h"

#include <GLES3/gl3.h>

#include <string_view>

namespace ostravel {
namespace {

constexpr std::string_view SoftwareRasterisers[] = {"llvmpipe", "softpipe", "SwiftShader"};

bool Mentions(GLenum topic, std::string_view word) {
    const auto* text = reinterpret_cast<const char*>(glGetString(topic));
    // glGetString gives null on an error, which counts as no mention.
    return text && std::string_view(text).find(word) != std::string_view::npos;
}

int Limit(GLenum name) {
    GLint value = 0;
    glGetIntegerv(name, &value);
    return value;
}

} // namespace

DeviceLimits DeviceLimits::For(Graphics::Quality quality) {
    const bool software =
        std::ranges::any_of(SoftwareRasterisers, [](auto name) { return Mentions(GL_RENDERER, name); });
    if (software && quality == Graphics::Quality::ForDevice) return {};
    // Without this extension OpenGL ES 3.0 cannot render into floating-point colour buffers.
    return {.hdr = Mentions(GL_EXTENSIONS, "GL_EXT_color_buffer_float"),
            .samples = Limit(GL_MAX_SAMPLES),
            .shadowMapSize = Limit(GL_MAX_TEXTURE_SIZE),
            .shadowTaps = 4};
}

} // namespace ostravel
