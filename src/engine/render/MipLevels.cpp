#include "engine/render/MipLevels.h"

#include <array>

namespace ostravel {
namespace {

/// Squares stand in for linear light, and transparent pixels hardly count towards the colour.
Color32 Average(const std::array<Color32, 4>& block) {
    Vec3 light;
    float weights = 0;
    int alpha = 0;
    for (const Color32 pixel : block) {
        const Vec3 color(pixel.r, pixel.g, pixel.b);
        const auto weight = static_cast<float>(pixel.a + 1);
        light += color * color * weight;
        weights += weight;
        alpha += pixel.a;
    }
    const glm::vec<3, std::uint8_t> mean = glm::sqrt(light / weights) + 0.5f;
    return {mean.x, mean.y, mean.z, static_cast<std::uint8_t>((alpha + 2) / 4)};
}

/// The first of the two pixels that lie under a pixel of the smaller side, which for an odd side is not just 2 i.
int FirstUnder(int index, int side, int halvedSide) {
    return ((2 * index + 1) * side - halvedSide) / (2 * halvedSide);
}

std::vector<Color32> Halved(const std::vector<Color32>& pixels, Vec2i size) {
    const Vec2i halvedSize = LevelSize(size, 1);
    const int right = size.x > 1 ? 1 : 0;
    const int above = size.y > 1 ? size.x : 0;
    std::vector<Color32> halved;
    halved.reserve(static_cast<std::size_t>(halvedSize.x) * halvedSize.y);
    for (int y = 0; y < halvedSize.y; ++y) {
        const int rowStart = FirstUnder(y, size.y, halvedSize.y) * size.x;
        for (int x = 0; x < halvedSize.x; ++x) {
            const Color32* corner = &pixels[rowStart + FirstUnder(x, size.x, halvedSize.x)];
            halved.push_back(Average({corner[0], corner[right], corner[above], corner[above + right]}));
        }
    }
    return halved;
}

} // namespace

MipLevels MakeLevels(std::vector<Color32> pixels, Vec2i size, bool mipmaps) {
    MipLevels levels;
    levels.push_back(std::move(pixels));
    for (; mipmaps && size != Vec2i(1); size = LevelSize(size, 1)) levels.push_back(Halved(levels.back(), size));
    return levels;
}

} // namespace ostravel
