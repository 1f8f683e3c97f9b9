/*
 * Draws the tag as flat coloured shapes in a single mesh, from back to front: shadow, paper,
 * string, eyelet, then print. Paper, string and eyelet follow the rectangle, while the barcode and
 * the two long rules have fixed coordinates, so a tag of another size would shift them against its
 * edges.
 */
#include "presentation/victory/BaggageTagGraphic.h"

#include <array>

namespace ostravel {
namespace {

void AddPaper(UiMesh& mesh, const Rect& rect, Vec2 offset, Color color) {
    const Vec2 min = rect.Min() + offset;
    const Vec2 max = rect.Max() + offset;
    // Small corners are cut at the bottom and large ones at the top. The rectangle must be wider
    // than 280 and taller than 188, or the outline would cross itself.
    const Vec2 outline[]{{min.x, min.y + 28},  {min.x + 28, min.y},  {max.x - 28, min.y},  {max.x, min.y + 28},
                         {max.x, max.y - 160}, {max.x - 140, max.y}, {min.x + 140, max.y}, {min.x, max.y - 160}};
    const int first = mesh.VertexCount();
    for (const Vec2& corner : outline) mesh.AddVertex(corner, color);
    for (int last = first + 2; last < mesh.VertexCount(); ++last) mesh.Connect(first, last - 1, last);
}

void AddString(UiMesh& mesh, float top) {
    // Both ends lie 48 below the paper's top edge, close to the eyelet's rim.
    const Vec2 loop[]{{-22, top - 48}, {-80, top + 122}, {60, top + 110}, {22, top - 48}};
    mesh.AddPath(loop, 5, {0.76f, 0.71f, 0.56f, 1});
}

void AddEyelet(UiMesh& mesh, Vec2 center) {
    constexpr int Segments = 40;
    constexpr float Outer = 25, Inner = Outer - 7;
    for (int segment = 0; segment < Segments; ++segment) {
        const Vec2 from = OnCircle(360.0f * static_cast<float>(segment) / Segments);
        // The last segment ends at 360 degrees, where the first began, which closes the ring.
        const Vec2 to = OnCircle(360.0f * static_cast<float>(segment + 1) / Segments);
        mesh.AddQuad(center + from * Outer, center + to * Outer, center + to * Inner, center + from * Inner,
                     {0.64f, 0.6f, 0.48f, 1});
    }
}

void AddBarcode(UiMesh& mesh) {
    for (int bar = 0; bar < 70; ++bar) {
        // The first test that fits wins, so bar 21 is 5 wide, not 3. Bars stand 7.8 apart, which
        // leaves a gap of at least 2.8.
        const float width = bar % 7 == 0 ? 5 : bar % 3 == 0 ? 3 : 2;
        const float height = bar % 5 == 0 ? 73 : 63;
        mesh.AddRect({-272 + 7.8f * static_cast<float>(bar), -442, width, height}, {0.25f, 0.34f, 0.36f, 1});
    }
}

} // namespace

void BaggageTagGraphic::BuildMesh(UiMesh& mesh, const Rect& rect) {
    AddPaper(mesh, rect, {12, -18}, {0, 0, 0, 0.17f});
    AddPaper(mesh, rect, {}, {0.94f, 0.91f, 0.8f, 1});
    AddString(mesh, rect.YMax());
    AddEyelet(mesh, {0, rect.YMax() - 62});
    // Dashes of 13 with gaps of 14. A rectangle from -390 to 390 gets 25 of them.
    for (float x = rect.x + 55; x < rect.XMax() - 50; x += 27) mesh.AddRect({x, -335, 13, 2}, {0.55f, 0.56f, 0.49f, 1});
    AddBarcode(mesh);
    for (const float y : {221.0f, -158.0f}) mesh.AddRect({-335, y, 670, 2}, {0.65f, 0.65f, 0.56f, 1});
}

} // namespace ostravel
