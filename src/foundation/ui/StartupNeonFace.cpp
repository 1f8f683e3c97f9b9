/*
 * Draws a rounded pill as 48 horizontal bands, coloured by height. The full face is two pills, the
 * outline first and a smaller one over it; with `baseOnly` there is just one flat pill. The
 * graphic's own colour tints them all.
 */
#include "foundation/ui/StartupNeonFace.h"

namespace ostravel {
namespace {

constexpr int Bands = 48;
constexpr float OutlineWidth = 2;     // canvas units
constexpr float MiddleHeight = 0.55f; // where a gradient has its middle colour

struct Gradient {
    Color bottom, middle, top;

    static constexpr Gradient Flat(Color color) { return {color, color, color}; }
    Color At(float height) const {
        return height < MiddleHeight ? Lerp(bottom, middle, height / MiddleHeight)
                                     : Lerp(middle, top, InverseLerp(MiddleHeight, 1, height));
    }
};

constexpr Gradient Base = Gradient::Flat({0.043f, 0.204f, 0.188f});
constexpr Gradient Outline = Gradient::Flat({0.49f, 0.714f, 0.631f});
constexpr Gradient Face{{0.071f, 0.243f, 0.231f}, {0.094f, 0.337f, 0.306f}, {0.188f, 0.49f, 0.447f}};

void AddPill(UiMesh& mesh, const Rect& rect, float radius, const Gradient& gradient, Color tint) {
    for (int row = 0; row <= Bands; ++row) {
        const float height = static_cast<float>(row) / Bands;
        // How far the row has gone into the corner's arc, zero between the corners. With radius 20
        // and height 100, the row 10 from the bottom is 10 in and is inset by 20 - sqrt(300),
        // about 2.7.
        const float intoCorner = std::max(radius - std::min(height, 1 - height) * rect.height, 0.0f);
        const float inset = radius - std::sqrt(std::max(Square(radius) - Square(intoCorner), 0.0f));
        const float y = rect.y + rect.height * height;
        const Color color = gradient.At(height) * tint;
        const int left = mesh.AddVertex({rect.x + inset, y}, color, {0, 0});
        const int right = mesh.AddVertex({rect.XMax() - inset, y}, color, {1, 1});
        if (row == 0) continue;
        // Each row adds two vertices, so the previous row's pair lies two indices back.
        mesh.Connect(left - 2, left, right);
        mesh.Connect(left - 2, right, right - 2);
    }
}

} // namespace

void StartupNeonFace::BuildMesh(UiMesh& mesh, const Rect& rect) {
    // Both factors are under a half, so opposite corners can't overlap.
    const float radius = std::min(0.34f * rect.height, 0.15f * rect.width);
    AddPill(mesh, rect, radius, baseOnly ? Base : Outline, GetColor());
    if (baseOnly) return;
    const Rect inner = Rect::FromCorners(rect.Min() + OutlineWidth, rect.Max() - OutlineWidth);
    AddPill(mesh, inner, radius - OutlineWidth, Face, GetColor());
}

} // namespace ostravel
