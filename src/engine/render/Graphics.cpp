/*
 * Passes each request on to a FrameDrawer, which keeps the picture that Present shows and
 * ReadScreen reads back. RenderSettings names the device for as long as this object lives.
 */
#include "engine/render/Graphics.h"

#include "engine/render/Png.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/gl/FrameDrawer.h"
#include "engine/storage/FileSystem.h"

namespace ostravel {

Graphics::Graphics(Quality quality) : drawer(std::make_unique<FrameDrawer>(DeviceLimits::For(quality))) {
    RenderSettings::SetDevice(GraphicsDevice::OpenGLES3);
}

Graphics::~Graphics() {
    RenderSettings::SetDevice(GraphicsDevice::None);
}

void Graphics::DrawFrame() {
    drawer->Draw();
}

void Graphics::Present(Vec2i windowSize, Rect area) {
    drawer->Present(windowSize, area);
}

std::vector<Color32> Graphics::ReadScreen() {
    const Surface& picture = drawer->ScreenPicture();
    const Vec2i size = picture.Size();
    std::vector<Color32> pixels(static_cast<std::size_t>(size.x) * size.y);
    picture.Bind();
    // A row of four-byte pixels is a multiple of four bytes long, so OpenGL's default row
    // alignment adds no padding.
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // The picture's own alpha is discarded, so a saved file is opaque throughout.
    for (Color32& pixel : pixels) pixel.a = 255;
    return pixels;
}

void Graphics::SaveScreen(const std::filesystem::path& pngFile) {
    FileSystem::Disk().Write(pngFile, EncodePng(drawer->ScreenPicture().Size(), ReadScreen()));
}

Graphics::Statistics Graphics::LastFrame() const {
    return drawer->LastFrame();
}

} // namespace ostravel
