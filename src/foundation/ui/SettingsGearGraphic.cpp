/*
 * Builds a gear as a ring of 64 quads around an open hole, with the outer edge reaching further
 * where IsTooth says so. Neighbouring quads share their edge angles.
 */
#include "foundation/ui/SettingsGearGraphic.h"

namespace ostravel {
namespace {

constexpr int Sectors = 64;
constexpr int SectorsPerTooth = 8;
constexpr float Radius = 0.34f;     // of the shorter side
constexpr float RootRadius = 0.78f; // of the radius, as is the next
constexpr float HoleRadius = 0.34f;

// Sectors 2 to 5 of each eight stand out, so tooth and gap are equally wide.
bool IsTooth(int sector) {
    return sector % SectorsPerTooth >= 2 && sector % SectorsPerTooth <= 5;
}

} // namespace

void SettingsGearGraphic::BuildMesh(UiMesh& mesh, const Rect& rect) {
    const float radius = Radius * std::min(rect.width, rect.height);
    const auto point = [&](int edge, float reach) {
        return rect.Center() + reach * radius * OnCircle(edge * 360.0f / Sectors);
    };
    for (int i = 0; i < Sectors; ++i) {
        const float outer = IsTooth(i) ? 1 : RootRadius;
        mesh.AddQuad(point(i, HoleRadius), point(i, outer), point(i + 1, outer), point(i + 1, HoleRadius), GetColor());
    }
}

} // namespace ostravel
