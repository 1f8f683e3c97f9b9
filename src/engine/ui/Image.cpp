#include "engine/ui/Image.h"

#include "engine/render/Sprite.h"

#include <array>

namespace ostravel {
namespace {

/// A sprite of this many pixels a world unit has a pixel to a canvas unit.
constexpr float ReferencePixelsPerUnit = 100;

/// About the pivot, which is the origin of `room`.
Rect Fitted(const Rect& room, Vec2 shape) {
    if (room.width <= 0 || room.height <= 0) return {};
    const Vec2 shrink = shape * std::min(room.width / shape.x, room.height / shape.y) / room.Size();
    return Rect::FromCorners(room.Min() * shrink, room.Max() * shrink);
}

/// The places at which a rectangle is cut into nine, both ways at once.
std::array<Vec2, 4> Cuts(const Rect& rect, Vec2 lowBorder, Vec2 highBorder) {
    return {rect.Min(), rect.Min() + lowBorder, rect.Max() - highBorder, rect.Max()};
}

} // namespace

Image::Image(Color color, SpriteRef sprite, Mode mode) : sprite(std::move(sprite)), mode(mode) {
    SetColor(color);
}

TextureRef Image::MainTexture() const {
    return sprite ? sprite->GetTexture() : nullptr;
}

void Image::BuildMesh(UiMesh& mesh, const Rect& rect) {
    if (!sprite)
        mesh.AddRect(rect, GetColor());
    else if (mode == Mode::Sliced && sprite->Border() != Vec4())
        BuildSlices(mesh, rect);
    else
        mesh.AddRect(keepsAspect ? Fitted(rect, sprite->PixelRect().Size()) : rect, GetColor(), sprite->UvRect());
}

void Image::BuildSlices(UiMesh& mesh, const Rect& rect) const {
    const Vec4 border = sprite->Border();
    const Vec2 low(border.x, border.y), high(border.z, border.w);
    const Vec2 mostThatFits = rect.Size() / glm::max(low + high, Vec2(1));
    const float unitsPerPixel =
        std::min({ReferencePixelsPerUnit / (sprite->PixelsPerUnit() * multiplier), mostThatFits.x, mostThatFits.y});
    const Vec2 uvPerPixel = sprite->UvRect().Size() / sprite->PixelRect().Size();
    const auto cuts = Cuts(rect, low * unitsPerPixel, high * unitsPerPixel);
    const auto uvCuts = Cuts(sprite->UvRect(), low * uvPerPixel, high * uvPerPixel);

    // The slices share their vertices, so that no rounding can open a seam between them.
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column)
            mesh.AddVertex({cuts[column].x, cuts[row].y}, GetColor(), {uvCuts[column].x, uvCuts[row].y});
    for (const int corner : {0, 1, 2, 4, 5, 6, 8, 9, 10}) {
        mesh.Connect(corner, corner + 4, corner + 5);
        mesh.Connect(corner, corner + 5, corner + 1);
    }
}

} // namespace ostravel
