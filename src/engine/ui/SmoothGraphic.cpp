#include "engine/ui/SmoothGraphic.h"

#include "engine/render/Texture.h"
#include "engine/ui/MeshPainter.h"

namespace ostravel {
namespace {

constexpr float Margin = 1;         // clear pixels around it, for when it is drawn off the pixel grid
constexpr float LongestSide = 2048; // pixels; anything larger is stretched

} // namespace

const UiMesh& SmoothGraphic::DrawnMesh() {
    if (paintedBuild == BuildCount()) return quad;
    paintedBuild = BuildCount();

    const UiMesh& mesh = Graphic::DrawnMesh();
    const Rect extent = mesh.Extent();
    const float scale = std::min(PixelScale(), LongestSide / std::max(extent.width, extent.height));
    const Vec2 min = glm::floor(extent.Min() * scale) - Margin, max = glm::ceil(extent.Max() * scale) + Margin;
    const Rect area = Rect::FromCorners(min / scale, max / scale);
    const Vec2i size(max - min);
    picture = Texture::Create(Object().Name(), size, MeshPainter(area, size).Paint(mesh));
    quad.Clear();
    quad.AddRect(area, Color::White, {0, 0, 1, 1});
    return quad;
}

} // namespace ostravel
