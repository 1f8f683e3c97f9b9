#pragma once

#include "engine/render/gl/CameraPass.h"

namespace ostravel {

/// Owns all that lives on the device, and draws a frame's cameras and overlays into the picture of the screen.
class FrameDrawer {
public:
    explicit FrameDrawer(const DeviceLimits& limits) : assets(limits), cameraPass(assets, painter, limits) {}

    void Draw();
    void Present(Vec2i windowSize, Rect area);
    const Surface& ScreenPicture();
    Graphics::Statistics LastFrame() const { return lastFrame; }

private:
    void DrawGroup(std::span<Camera* const> group);
    void DrawOverlays();

    DeviceAssets assets;
    Painter painter{assets};
    CameraPass cameraPass;
    std::optional<Surface> screen;
    std::vector<Camera*> cameras;
    DrawQueue overlays;
    ShaderValues presentValues;
    Graphics::Statistics lastFrame;
};

} // namespace ostravel
