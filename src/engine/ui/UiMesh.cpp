/*
 * Collects coloured triangles in a vertex list and an index list. The shapes come down to
 * AddVertex and Connect and append to what is there, so later ones are drawn over earlier ones.
 * MapInto instead rewrites the vertices already added.
 */
#include "engine/ui/UiMesh.h"

namespace ostravel {

void UiMesh::Clear() {
    vertices.clear();
    indices.clear();
}

Rect UiMesh::Extent() const {
    if (vertices.empty()) return {};
    // Inside out at first, so that the first vertex sets both corners.
    Vec2 min(Infinity), max(-Infinity);
    for (const UiVertex& vertex : vertices) {
        min = glm::min(min, vertex.position);
        max = glm::max(max, vertex.position);
    }
    return Rect::FromCorners(min, max);
}

int UiMesh::AddVertex(Vec2 position, Color color, Vec2 uv) {
    vertices.push_back({position, Color32::From(color), uv});
    return VertexCount() - 1;
}

void UiMesh::Connect(int a, int b, int c) {
    for (const int index : {a, b, c}) indices.push_back(static_cast<std::uint32_t>(index));
}

void UiMesh::AddTriangle(Vec2 a, Vec2 b, Vec2 c, Color color) {
    const int first = VertexCount();
    for (const Vec2& corner : {a, b, c}) AddVertex(corner, color);
    Connect(first, first + 1, first + 2);
}

void UiMesh::AddQuad(Vec2 a, Vec2 b, Vec2 c, Vec2 d, Color color) {
    AddTriangle(a, b, c, color);
    const int last = AddVertex(d, color);
    // AddTriangle has put a, b and c just before d: in an empty mesh d is 3 and this joins 0, 2
    // and 3.
    Connect(last - 3, last - 1, last);
}

void UiMesh::AddRect(const Rect& rect, Color color, const Rect& uv) {
    const int first = VertexCount();
    for (const Vec2& corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)})
        AddVertex(rect.At(corner), color, uv.At(corner));
    Connect(first, first + 1, first + 2);
    Connect(first, first + 2, first + 3);
}

void UiMesh::AddLine(Vec2 from, Vec2 to, float width, Color color) {
    // From (0, 0) to (10, 0) with width 2 this is (0, 1), and the quad starts at (0, -1).
    const Vec2 side = Normalized(Vec2(from.y - to.y, to.x - from.x)) * (width / 2);
    AddQuad(from - side, from + side, to + side, to - side, color);
}

void UiMesh::AddPath(std::span<const Vec2> points, float width, Color color) {
    // Starting at 1 adds nothing for an empty path or a single point.
    for (std::size_t i = 1; i < points.size(); ++i) AddLine(points[i - 1], points[i], width, color);
}

// Moves every vertex in the mesh, so it belongs after all shapes given in fractions, and only
// once.
void UiMesh::MapInto(const Rect& area) {
    for (UiVertex& vertex : vertices) vertex.position = area.At(vertex.position);
}

} // namespace ostravel
