/*
 * Draws the touch cue as a mesh of plain triangles and lines. SetCue only stores the state and
 * marks the graphic dirty; BuildMesh later picks the arrow or the ring from it. The arrow is tried
 * first and adds nothing when it lacks room, so the ring can take its place. Sizes are scaled by
 * the rectangle's width, which keeps the cue's proportions on any screen.
 */
#include "pilot/modes/LikenessTouchCueGraphic.h"

namespace ostravel {
namespace {

constexpr Color Cool{0.89f, 0.97f, 1, 0.9f};
constexpr Color Amber{1, 0.76f, 0.43f, 0.8f};
constexpr Color Outline{0.02f, 0.04f, 0.08f, 0.55f};

// All lengths are in units, of which this many make the rectangle's width.
constexpr float UnitsAcross = 540;
constexpr float LongestArrow = 43;
constexpr float ShortestArrow = 20;
constexpr float EdgeMargin = 7;
constexpr float RingCore = 1.1f; // to either side of the radius
constexpr float RingEdge = 2.1f;
constexpr int RingSegments = 32;

// Scales the colour's own alpha: Cool at half opacity gets 0.45, not 0.5.
Color Faded(Color color, float opacity) {
    return color.WithAlpha(color.a * opacity);
}

/// The first and the last corner are the inner ones.
void Quad(UiMesh& mesh, Vec2 a, Vec2 b, Vec2 c, Vec2 d, Color inner, Color outer) {
    const int first = mesh.AddVertex(a, inner);
    mesh.AddVertex(b, outer);
    mesh.AddVertex(c, outer);
    mesh.AddVertex(d, inner);
    mesh.Connect(first, first + 1, first + 2);
    mesh.Connect(first, first + 2, first + 3);
}

// Goes round in 32 quads of 11.25 degrees. Different inner and outer colours give a gradient
// across the band, which is how the ring gets its soft edges.
void RingBand(UiMesh& mesh, Vec2 center, float inner, float outer, Color innerColor, Color outerColor) {
    constexpr float Step = 360.0f / RingSegments;
    for (int segment = 0; segment < RingSegments; ++segment) {
        const Vec2 from = OnCircle(Step * segment);
        const Vec2 to = OnCircle(Step * (segment + 1));
        Quad(mesh, center + from * inner, center + from * outer, center + to * outer, center + to * inner, innerColor,
             outerColor);
    }
}

} // namespace

void LikenessTouchCueGraphic::SetCue(Vec2 at, Vec2 toward, ExtractionState bagState, bool showDirection, float alpha,
                                     float progress) {
    point = at;
    direction = toward;
    state = bagState;
    hasDirection = showDirection;
    opacity = alpha;
    pulse = progress;
    MarkDirty();
}

void LikenessTouchCueGraphic::BuildMesh(UiMesh& mesh, const Rect& rect) {
    if (opacity <= 0 || rect.width <= 0 || rect.height <= 0) return;
    // In a rectangle 1080 wide a unit is 2, so the longest arrow measures 86.
    const float unit = rect.width / UnitsAcross;
    if (state == ExtractionState::DragOnly && hasDirection && AddArrow(mesh, rect, unit)) return;
    AddRing(mesh, rect.At(point), unit);
}

bool LikenessTouchCueGraphic::AddArrow(UiMesh& mesh, const Rect& rect, float unit) const {
    const Vec2 center = rect.At(point);
    // Fractions of width and height differ in length, so the direction is scaled before it is
    // normalized. In a 540 by 1080 rectangle (0.1, 0.1) becomes (54, 108), much steeper than 45
    // degrees.
    const Vec2 along = Normalized(direction * rect.Size());
    const float reach = std::min(LongestArrow * unit, AvailableReach(center, along, rect, EdgeMargin * unit));
    // The shaft starts 10 units out and the head reaches 8 back from the tip, so at 20 units only
    // 2 would be left between them. This must be decided before the first line is added.
    if (reach <= ShortestArrow * unit) return false;

    const Vec2 tip = center + along * reach;
    const Vec2 back = tip - along * (8 * unit);
    const Vec2 side = Vec2(-along.y, along.x) * (5 * unit);
    // Three lines that meet at the tip: the shaft and the two barbs.
    const auto stroke = [&](float width, Color color) {
        for (const Vec2& from : {center + along * (10 * unit), back + side, back - side})
            mesh.AddLine(from, tip, width * unit, Faded(color, opacity));
    };
    // The wide dark stroke goes first and shows as a rim of 1.15 units on either side of the
    // bright one.
    stroke(4, Outline);
    stroke(1.7f, Cool);
    return true;
}

void LikenessTouchCueGraphic::AddRing(UiMesh& mesh, Vec2 center, float unit) const {
    const bool blocked = state == ExtractionState::Blocked;
    const Color solid = Faded(blocked ? Amber : Cool, opacity);
    const Color clear = solid.WithAlpha(0);
    // Grows from 6 to 14 units, or only to 11 on a blocked bag.
    const float radius = 6 + (blocked ? 5 : 8) * Clamp01(pulse);

    // The outer two bands fade to nothing. At radius 6 the edge runs from 3.9 to 4.9, the solid
    // core to 7.1, and the far edge to 8.1.
    RingBand(mesh, center, (radius - RingEdge) * unit, (radius - RingCore) * unit, clear, solid);
    RingBand(mesh, center, (radius - RingCore) * unit, (radius + RingCore) * unit, solid, solid);
    RingBand(mesh, center, (radius + RingCore) * unit, (radius + RingEdge) * unit, solid, clear);
}

float LikenessTouchCueGraphic::AvailableReach(Vec2 from, Vec2 along, const Rect& rect, float margin) {
    float reach = Infinity;
    for (const int axis : {0, 1}) {
        // An axis the direction hardly moves along sets no limit, and dividing by it would blow
        // up.
        if (std::abs(along[axis]) <= 0.001f) continue;
        const float edge = along[axis] > 0 ? rect.Max()[axis] - margin : rect.Min()[axis] + margin;
        // With the right edge at 540, a margin of 7, a start at x = 500 and 0.8 along x, the reach
        // is 33 / 0.8 = 41.25.
        reach = std::min(reach, (edge - from[axis]) / along[axis]);
    }
    // A start already inside the margin gives a negative reach. Zero makes AddArrow give way to
    // the ring.
    return std::max(reach, 0.0f);
}

} // namespace ostravel
