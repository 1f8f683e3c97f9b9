#pragma once

#include "engine/core/Color.h"
#include "engine/core/Rect.h"

#include <filesystem>
#include <memory>
#include <vector>

namespace ostravel {

class FrameDrawer;

/// The OpenGL ES 3.0 renderer. It needs a current context for as long as it exists; the game runs without one too.
class Graphics {
public:
    struct Statistics {
        int drawCalls = 0;
        int triangles = 0;
        int textures = 0; // now held on the device
    };

    enum class Quality {
        ForDevice, // a software rasteriser goes without multisampling and HDR, and gets coarser shadows
        Full
    };

    explicit Graphics(Quality quality = Quality::ForDevice);
    ~Graphics();

    /// Draws all live cameras, those of the screen into a picture of the screen's size.
    void DrawFrame();
    /// Copies that picture to an area of the window, in pixels, and blackens the rest.
    void Present(Vec2i windowSize, Rect area);
    /// That picture, rows from the bottom.
    std::vector<Color32> ReadScreen();
    void SaveScreen(const std::filesystem::path& pngFile);
    /// Of the last frame, all passes.
    Statistics LastFrame() const;

private:
    std::unique_ptr<FrameDrawer> drawer;
};

} // namespace ostravel
