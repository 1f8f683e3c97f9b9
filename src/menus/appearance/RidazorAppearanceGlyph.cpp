/*
 * Draws the icons as polylines given in the unit square. BuildMesh picks the lines by Check and
 * then by Symbol, adds one segment for each pair of neighbouring points, and at the end maps the
 * whole mesh into a centred square of the rectangle. A new icon needs its points here and a branch
 * there.
 */
#include "menus/appearance/RidazorAppearanceGlyph.h"

#include <span>

namespace ostravel {
namespace {

// Points of the unit square, y up.
using Polyline = std::span<const Vec2>;

// In the same units as the points, so it is added to the mesh before the mapping.
constexpr float StrokeWidth = 0.052f;

constexpr Vec2 CheckMark[]{{0.12f, 0.49f}, {0.39f, 0.23f}, {0.88f, 0.8f}};
// A closed outline repeats its first point at the end: these five points make four sides.
constexpr Vec2 BagBody[]{{0.22f, 0.61f}, {0.78f, 0.61f}, {0.84f, 0.13f}, {0.16f, 0.13f}, {0.22f, 0.61f}};
constexpr Vec2 BagHandle[]{{0.34f, 0.56f}, {0.34f, 0.75f}, {0.39f, 0.84f}, {0.5f, 0.87f},
                           {0.61f, 0.84f}, {0.66f, 0.75f}, {0.66f, 0.56f}};
constexpr Vec2 Moon[]{{0.68f, 0.88f}, {0.6f, 0.85f},  {0.55f, 0.78f}, {0.54f, 0.7f}, {0.57f, 0.63f},
                      {0.65f, 0.59f}, {0.74f, 0.59f}, {0.82f, 0.63f}, {0.87f, 0.7f}, {0.79f, 0.68f},
                      {0.71f, 0.71f}, {0.66f, 0.77f}, {0.65f, 0.83f}, {0.68f, 0.88f}};
constexpr Vec2 Cloud[]{{0.25f, 0.21f}, {0.17f, 0.23f}, {0.12f, 0.29f}, {0.12f, 0.36f}, {0.15f, 0.42f},
                       {0.22f, 0.46f}, {0.3f, 0.46f},  {0.33f, 0.55f}, {0.4f, 0.6f},   {0.49f, 0.6f},
                       {0.57f, 0.55f}, {0.6f, 0.47f},  {0.68f, 0.47f}, {0.76f, 0.43f}, {0.81f, 0.35f},
                       {0.8f, 0.28f},  {0.75f, 0.23f}, {0.68f, 0.21f}, {0.25f, 0.21f}};
constexpr Vec2 Drops[][2]{
    {{0.27f, 0.26f}, {0.23f, 0.11f}}, {{0.48f, 0.26f}, {0.44f, 0.11f}}, {{0.69f, 0.26f}, {0.65f, 0.11f}}};
constexpr Vec2 Bolt[]{{0.49f, 0.4f},  {0.35f, 0.19f}, {0.48f, 0.19f}, {0.42f, 0.04f},
                      {0.64f, 0.27f}, {0.53f, 0.27f}, {0.59f, 0.4f}};

// The weather's cloud is raised, and left open at the bottom for what falls out of it.
constexpr Polyline OpenCloud = Polyline(Cloud).first(std::size(Cloud) - 1);
// Raises the cloud's open bottom from 0.21 to 0.35, above the drops, which start at 0.26, while
// its top reaches 0.74.
constexpr Vec2 WeatherCloudLift{0, 0.14f};

} // namespace

void RidazorAppearanceGlyph::BuildMesh(UiMesh& mesh, const Rect& rect) {
    const auto stroke = [&](Polyline line, Vec2 shift = {}) {
        // Starts at the second point, so a line of one point or none draws nothing.
        for (std::size_t i = 1; i < line.size(); ++i)
            mesh.AddLine(line[i - 1] + shift, line[i] + shift, StrokeWidth, GetColor());
    };
    if (Check) {
        stroke(CheckMark);
    } else if (Symbol == "bag") {
        stroke(BagBody);
        stroke(BagHandle);
    } else if (Symbol == "rain") {
        stroke(OpenCloud, WeatherCloudLift);
        for (const auto& drop : Drops) stroke(drop);
    } else if (Symbol == "thunder") {
        stroke(OpenCloud, WeatherCloudLift);
        stroke(Bolt);
    } else {
        stroke(Moon);
        stroke(Cloud);
    }
    // A rectangle of 30 by 20 gives a reach of 10, and so a square of 20 by 20 in its middle,
    // which keeps the icon from being stretched.
    const Vec2 reach(std::min(rect.width, rect.height) / 2);
    mesh.MapInto(Rect::FromCorners(rect.Center() - reach, rect.Center() + reach));
}

} // namespace ostravel
