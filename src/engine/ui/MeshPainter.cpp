/*
 * Draws a mesh in software, on a grid finer than the picture. Paint clears the grid, blends the
 * triangles onto it in index order, and averages each pixel's block of samples. Colours stay
 * multiplied by their alpha from PointOf until Paint divides it out again, so that clear samples
 * add no colour of their own to an average.
 */
#include "engine/ui/MeshPainter.h"

#include <array>

namespace ostravel {
namespace {

/// A large picture means a fine screen, where fewer samples look as smooth.
int DensityFor(Vec2i size) {
    constexpr int LargeArea = 200 * 200;
    // A picture of 200 by 200 still gets 16 samples a pixel, a larger one 4.
    return size.x * size.y > LargeArea ? 2 : 4;
}

/// The first sample whose centre is at or beyond the coordinate. Triangles that share an edge never share a sample.
int FirstSample(float coordinate, int count) {
    // Used for both ends of a span, with the second left out: 1.2 to 3.5 covers samples 1 and 2.
    return std::clamp(CeilToInt(coordinate - 0.5f), 0, count);
}

} // namespace

// The grid is computed from density, which must therefore stay declared before it.
MeshPainter::MeshPainter(const Rect& area, Vec2i size)
    : area(area), size(size), density(DensityFor(size)), grid(size * density) {}

std::vector<Color32> MeshPainter::Paint(const UiMesh& mesh) {
    samples.assign(static_cast<std::size_t>(grid.x) * grid.y, Color::Clear);
    const auto corner = [&](std::size_t i) { return PointOf(mesh.vertices[mesh.indices[i]]); };
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) FillTriangle(corner(i), corner(i + 1), corner(i + 2));

    // Clear pixels get a colour of the mesh too, since filtering mixes them into its edge.
    Color32 clear = mesh.vertices.empty() ? Color32() : mesh.vertices.front().color;
    clear.a = 0;
    std::vector<Color32> pixels;
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            const Color color = Average({x, y});
            // Half covered by opaque red, a pixel averages to red 0.5 and alpha 0.5; dividing
            // gives full red at alpha 0.5.
            pixels.push_back(color.a > 0 ? Color32::From((color * (1 / color.a)).WithAlpha(color.a)) : clear);
        }
    }
    return pixels;
}

MeshPainter::Point MeshPainter::PointOf(const UiVertex& vertex) const {
    const Color color = vertex.color.ToColor();
    return {(vertex.position - area.Min()) / area.Size() * Vec2(grid), color.WithAlpha(1) * color.a};
}

MeshPainter::Point MeshPainter::AtHeight(const Point& low, const Point& high, float y) {
    const float along = InverseLerp(low.position.y, high.position.y, y);
    return {Lerp(low.position, high.position, along), Lerp(low.color, high.color, along)};
}

void MeshPainter::FillTriangle(const Point& a, const Point& b, const Point& c) {
    std::array corners{a, b, c};
    std::ranges::sort(corners, {}, [](const Point& point) { return point.position.y; });
    const auto& [low, middle, high] = corners;
    for (int row = FirstSample(low.position.y, grid.y); row < FirstSample(high.position.y, grid.y); ++row) {
        const float y = row + 0.5f;
        // The row's centre is at or above low and below high, so the edge chosen on either side of
        // middle is never flat and InverseLerp has a height to divide by.
        FillRow(row, AtHeight(low, high, y),
                y < middle.position.y ? AtHeight(low, middle, y) : AtHeight(middle, high, y));
    }
}

void MeshPainter::FillRow(int row, Point left, Point right) {
    if (left.position.x > right.position.x) std::swap(left, right);
    const int end = FirstSample(right.position.x, grid.x);
    for (int x = FirstSample(left.position.x, grid.x); x < end; ++x) {
        const Color color = Lerp(left.color, right.color, InverseLerp(left.position.x, right.position.x, x + 0.5f));
        Color& sample = samples[row * grid.x + x];
        // The new colour goes over what is there: alpha 0.5 on alpha 0.5 gives 0.75.
        sample = color + sample * (1 - color.a);
    }
}

Color MeshPainter::Average(Vec2i pixel) const {
    Color sum = Color::Clear;
    for (int y = pixel.y * density; y < (pixel.y + 1) * density; ++y)
        for (int x = pixel.x * density; x < (pixel.x + 1) * density; ++x) sum = sum + samples[y * grid.x + x];
    return sum * (1.0f / (density * density));
}

} // namespace ostravel
