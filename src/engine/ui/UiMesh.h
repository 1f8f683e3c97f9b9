#pragma once

#include "engine/core/Color.h"
#include "engine/core/Rect.h"

#include <span>
#include <vector>

namespace ostravel {

struct UiVertex {
    Vec2 position; // in the graphic's own rectangle
    Color32 color;
    Vec2 uv;
};

/// The triangles of one graphic, drawn in order and from both sides.
struct UiMesh {
    std::vector<UiVertex> vertices;
    std::vector<std::uint32_t> indices;

    void Clear();
    int VertexCount() const { return static_cast<int>(vertices.size()); }
    int TriangleCount() const { return static_cast<int>(indices.size() / 3); }
    /// The box around the vertices.
    Rect Extent() const;

    /// Returns its index.
    int AddVertex(Vec2 position, Color color, Vec2 uv = {});
    /// Joins three vertices.
    void Connect(int a, int b, int c);

    void AddTriangle(Vec2 a, Vec2 b, Vec2 c, Color color);
    /// Four vertices: the triangles a, b, c and a, c, d.
    void AddQuad(Vec2 a, Vec2 b, Vec2 c, Vec2 d, Color color);
    /// Four vertices, clockwise from the bottom left.
    void AddRect(const Rect& rect, Color color, const Rect& uv = {});
    /// A quad along the segment, without caps, starting on its right-hand side.
    void AddLine(Vec2 from, Vec2 to, float width, Color color);
    /// A line from each point to the next, without joins.
    void AddPath(std::span<const Vec2> points, float width, Color color);
    /// Takes the vertices from fractions of `area` to the points themselves.
    void MapInto(const Rect& area);
};

} // namespace ostravel
