#include "hall/scenery/GrayboxHall.h"

#include "hall/ShapeLayer.h"

#include <fmt/format.h>

namespace ostravel {
namespace {

using namespace shapes;
using Palette = RidazorPalette;

void Place(SceneObject& root, const ShapeLayer& layer) {
    RuntimeShapeFactory::AddWorldSprite(root, layer.name, layer.shape, layer.color, Vec3(layer.position, 0), layer.size,
                                        layer.sortingOrder, layer.rotation);
}

// The floor reaches up to 0.9, behind a wall whose foot is at about 0.5, so no sky shows between
// them.
void CreateNight(SceneObject& root) {
    Place(root, {-200, "Full Background", Rounded(0.01f), Palette::NightSky, {0, 0}, {13, 20}});
    Place(root, {-145, "Service Floor", Rounded(0.01f), Palette::Floor, {0, -3.3f}, {13, 8.4f}});
    Place(root, {-190, "Window Night", Rounded(0.01f), Palette::WindowBlue, {0, 6.25f}, {12.4f, 6.7f}});
    Place(root, {-180, "Ridazor Apron", Rounded(0.01f), Palette::ApronBlue, {0, 3.92f}, {12.4f, 2.3f}});
}

void CreateRunwayLights(SceneObject& root) {
    constexpr int Count = 18;
    for (int i = 0; i < Count; ++i) {
        const bool amber = i % 5 == 0;
        const Color color = amber ? Color{1, 0.65f, 0.3f, 0.88f} : Color{0.58f, 0.82f, 1, 0.74f};
        // Dividing by Count - 1, as a float, puts the first light at -5.7 and the last at 5.7.
        const Vec2 position{Lerp(-5.7f, 5.7f, i / (Count - 1.0f)), 3.36f + 0.1f * std::sin(1.7f * i)};
        const Vec2 size(amber ? 0.105f : 0.075f);
        Place(root, {-168, fmt::format("Runway Light {}", i + 1), Circle(), color, position, size});
    }
}

void CreateAircraftSilhouette(SceneObject& root) {
    const SpriteRef capsule = RuntimeShapeFactory::Capsule();
    const SpriteRef diamond = RuntimeShapeFactory::Diamond();
    Place(root, {-174, "Aircraft Body", capsule, Hex("879BB0"), {2.55f, 5.03f}, {4.75f, 0.72f}, -4});
    Place(root, {-175, "Aircraft Wing", Rounded(0.1f), Hex("60758C"), {2.3f, 4.84f}, {2.85f, 0.48f}, -20});
    Place(root, {-173, "Aircraft Tail", diamond, Hex("60758C"), {4.53f, 5.3f}, {0.78f, 1.12f}, -12});
    for (int i = 0; i < 7; ++i) {
        // Falling 0.026 for each 0.38 across is a slope of about 4 degrees, so the row follows the
        // body's tilt of -4.
        const Vec2 position{1.23f + 0.38f * i, 5.13f - 0.026f * i};
        Place(root, {-171, fmt::format("Aircraft Window {}", i + 1), Circle(), Hex("D3E8F5"), position, Vec2(0.085f)});
    }
}

void CreateWindowFrame(SceneObject& root) {
    const Color steel = Hex("43566C");
    Place(root, {-160, "Window Sill", Rounded(0.1f), steel, {0, 2.98f}, {12.5f, 0.18f}});
    for (const float x : {-4.25f, 0.0f, 4.25f})
        Place(root, {-159, "Window Mullion", Rounded(0.12f), steel, {x, 6.2f}, {0.18f, 6.55f}});
    Place(root, {-159, "Window Top Frame", Rounded(0.1f), steel, {0, 9.4f}, {12.5f, 0.22f}});
}

void CreateTechnicalWall(SceneObject& root) {
    Place(root, {-112, "Technical Wall Shadow", Rounded(0.04f), Palette::Shadow, {0, 1.58f}, {12.2f, 2.55f}});
    Place(root, {-110, "Technical Wall", Rounded(0.04f), Palette::TechnicalWall, {0, 1.72f}, {12.2f, 2.45f}});
    Place(root, {-105, "Wall Top Trim", Rounded(0.14f), Palette::TechnicalWallLight, {0, 2.91f}, {12.2f, 0.16f}});
    for (int i = 0; i < 7; ++i) {
        const std::string name = fmt::format("Wall Panel Seam {}", i + 1);
        // The float 10.0f keeps the division from truncating: the seams run from -5 to 5, about
        // 1.67 apart.
        Place(root, {-104, name, Rounded(0.2f), {1, 1, 1, 0.055f}, {10.0f * i / 6 - 5, 1.74f}, {0.055f, 2.02f}});
    }
}

} // namespace

void BuildGraybox(SceneObject& sceneRoot) {
    CreateNight(sceneRoot);
    CreateRunwayLights(sceneRoot);
    CreateAircraftSilhouette(sceneRoot);
    CreateWindowFrame(sceneRoot);
    CreateTechnicalWall(sceneRoot);
    // Added last, yet at -140 it lies over the floor and under the wall.
    Place(sceneRoot, {-140, "Warm Service Glow", Circle(), {1, 0.72f, 0.35f, 0.055f}, {0, -1.3f}, {8.8f, 4.8f}});
}

} // namespace ostravel
