/*
 * Draws the pill as a triangle fan: one vertex in the middle and four rounded corners around it,
 * each vertex tinted by its height.
 */
#include "menus/startup/StartupPillGraphic.h"

namespace ostravel {
namespace {

constexpr int CornerSteps = 20;
constexpr float TopLight = 0.24f; // of the way to white

} // namespace

void StartupPillGraphic::BuildMesh(UiMesh& mesh, const Rect& rect) {
    const auto add = [&](Vec2 point) {
        mesh.AddVertex(point, Lerp(GetColor(), Color::White, TopLight * InverseLerp(rect.y, rect.YMax(), point.y)));
    };
    const float radius = std::min(rect.width, rect.height) / 2;
    const Rect core = Rect::FromCorners(rect.Min() + radius, rect.Max() - radius);
    // Upper right, upper left, lower left, lower right: the order follows the quarter turn that
    // each corner adds to the angle below.
    const Vec2 centers[]{core.Max(), core.At({0, 1}), core.Min(), core.At({1, 0})};

    add(rect.Center());
    for (int corner = 0; corner < 4; ++corner) {
        for (int step = 0; step <= CornerSteps; ++step) {
            const float radians = Pi / 2 * (corner + static_cast<float>(step) / CornerSteps);
            add(centers[corner] + Vec2(std::cos(radians), std::sin(radians)) * radius);
        }
    }
    const int rimCount = mesh.VertexCount() - 1;
    // With 84 rim vertices the last triangle joins 84 to 84 % 84 + 1 = 1, which closes the fan.
    for (int i = 1; i <= rimCount; ++i) mesh.Connect(0, i, i % rimCount + 1);
}

} // namespace ostravel
