/*
 * Draws a line and a ring around its far end out of short line segments, with both ends kept as
 * fractions and resolved when the mesh is built.
 */
#include "menus/tour/TourPointerGraphic.h"

namespace ostravel {
namespace {

constexpr float LineWidth = 3, RingRadius = 14; // canvas units
constexpr int RingSegments = 32;

Vec2 RingPoint(int index) {
    const float radians = 2 * Pi * index / RingSegments;
    return Vec2(std::cos(radians), std::sin(radians)) * RingRadius;
}

} // namespace

void TourPointerGraphic::SetPoints(Vec2 start, Vec2 end) {
    Change(from, start);
    Change(to, end);
}

void TourPointerGraphic::BuildMesh(UiMesh& mesh, const Rect& rect) {
    const Vec2 bag = rect.At(to);
    mesh.AddLine(rect.At(from), bag, LineWidth, GetColor());
    // The last segment ends at RingPoint(32), a full turn from RingPoint(0), so the ring closes.
    for (int i = 0; i < RingSegments; ++i)
        mesh.AddLine(bag + RingPoint(i), bag + RingPoint(i + 1), LineWidth, GetColor());
}

} // namespace ostravel
