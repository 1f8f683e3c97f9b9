/*
 * Adds a base and three bars as quads in fractions of a unit square, then maps the finished mesh
 * into the rectangle, so the chart stretches with it.
 */
#include "foundation/ui/StatisticsChartGraphic.h"

namespace ostravel {
namespace {

constexpr Rect BaseAndBars[] = {
    Rect::FromCorners({0.04, 0.05}, {0.96, 0.12}),
    Rect::FromCorners({0.12, 0.2}, {0.29, 0.48}),
    Rect::FromCorners({0.42, 0.2}, {0.59, 0.69}),
    Rect::FromCorners({0.72, 0.2}, {0.89, 0.94}),
};

} // namespace

void StatisticsChartGraphic::BuildMesh(UiMesh& mesh, const Rect& rect) {
    for (const Rect& bar : BaseAndBars) mesh.AddQuad(bar.Min(), bar.At({1, 0}), bar.Max(), bar.At({0, 1}), GetColor());
    mesh.MapInto(rect);
}

} // namespace ostravel
