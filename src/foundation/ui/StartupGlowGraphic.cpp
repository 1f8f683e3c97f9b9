#include "foundation/ui/StartupGlowGraphic.h"

namespace ostravel {
namespace {

constexpr int Rings = 13; // the first is a point
constexpr int Segments = 48;

/// Joins the ring that starts at that vertex to the one within it.
void JoinRing(UiMesh& mesh, int first) {
    for (int i = 0; i < Segments; ++i) {
        const int here = first + i, next = first + (i + 1) % Segments;
        mesh.Connect(here - Segments, here, next);
        mesh.Connect(here - Segments, next, next - Segments);
    }
}

} // namespace

void StartupGlowGraphic::BuildMesh(UiMesh& mesh, const Rect& rect) {
    // The menu's glows breathe, and so are built again in every frame.
    Vec2 spokes[Segments];
    for (int i = 0; i < Segments; ++i) spokes[i] = rect.Size() / 2.0f * OnCircle(i * 360.0f / Segments);

    for (int ring = 0; ring < Rings; ++ring) {
        const float reach = static_cast<float>(ring) / (Rings - 1);
        const Color32 color = Color32::From(GetColor().WithAlpha(GetColor().a * std::pow(1 - Square(reach), 3.0f)));
        for (const Vec2& spoke : spokes) mesh.vertices.push_back({rect.Center() + spoke * reach, color});
        if (ring > 0) JoinRing(mesh, ring * Segments);
    }
}

} // namespace ostravel
