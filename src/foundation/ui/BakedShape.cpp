/*
 * Bakes a shape into a white sprite from its distance function, cached by name, so one name must
 * stand for one shape.
 */
#include "foundation/ui/BakedShape.h"

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/storage/Resources.h"

namespace ostravel {

// Measures from a box shrunk by the radius: with half size 10 and radius 4, the point (10, 0)
// gives 4 - 4 = 0, on the edge.
float RoundedBoxDistance(Vec2 point, Vec2 halfSize, float radius) {
    const Vec2 beyond = glm::abs(point) - (halfSize - radius);
    return std::min(std::max(beyond.x, beyond.y), 0.0f) + Length(glm::max(beyond, Vec2())) - radius;
}

SpriteRef BakedShape(const std::string& name, Vec2i size, float border, const std::function<float(Vec2)>& distance) {
    return Resources::Cached<const Sprite>(name, [&] {
        std::vector<Color32> pixels;
        // Alpha is one half on the edge itself, which softens the rim.
        for (int y = 0; y < size.y; ++y)
            for (int x = 0; x < size.x; ++x)
                pixels.push_back(Color32::From(Color::White.WithAlpha(0.5f - distance(Vec2(x, y) + 0.5f))));
        return Sprite::Create(name, Texture::Create(name, size, std::move(pixels)), {.border = Vec4(border)});
    });
}

} // namespace ostravel
