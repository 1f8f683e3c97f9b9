#pragma once

#include "engine/ui/UiMesh.h"

namespace ostravel {

/// Paints an untextured mesh into pixels, taking several samples of each.
class MeshPainter {
public:
    /// The picture will show `area` of the mesh's plane.
    MeshPainter(const Rect& area, Vec2i size);

    /// Rows from the bottom, with straight alpha.
    std::vector<Color32> Paint(const UiMesh& mesh);

private:
    struct Point {
        Vec2 position; // in samples
        Color color;   // multiplied by its alpha
    };

    Point PointOf(const UiVertex& vertex) const;
    static Point AtHeight(const Point& low, const Point& high, float y);
    void FillTriangle(const Point& a, const Point& b, const Point& c);
    void FillRow(int row, Point left, Point right);
    Color Average(Vec2i pixel) const;

    Rect area;
    Vec2i size;
    int density; // samples along a pixel's side
    Vec2i grid;
    std::vector<Color> samples;
};

} // namespace ostravel
