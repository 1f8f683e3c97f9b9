/*
 * Turns a stored set of cues into strokes whenever the mesh is built. Present copies the marks and
 * cues and marks the graphic dirty; BuildMesh then draws them in a space 540 units wide and scales
 * the result to the real rectangle. Cues arrive as fractions of the screen, so points go through
 * the area, and directions are multiplied by its size before they are normalised. What is drawn
 * first lies underneath: the obstruction, then marks, belt, landing and pull arrow.
 */
#include "presentation/guidance/GameFeelCueGraphic.h"

namespace ostravel {
namespace {

constexpr float UnitsAcross = 540;
constexpr Color Ink{0.9f, 0.98f, 1, 0.88f};
constexpr Color ClosedInk{1, 0.78f, 0.4f, 0.78f};
constexpr Color OutlineInk{0.02f, 0.04f, 0.08f, 0.72f};
constexpr Color ObstructionInk{1, 0.76f, 0.43f, 0.88f};
constexpr Color WrongLaneInk{1, 0.73f, 0.4f, 0.75f};
constexpr Color BeltFill{0.75f, 0.93f, 1}, BeltEdge{0.8f, 0.96f, 1};
// Below this a direction is too short to normalise, and no arrow is drawn along it.
constexpr float LeastSquaredDirection = 0.00001f;

/// Draws strokes of one width and colour. Like all below it measures in units, of which the screen is 540 wide.
struct Pen {
    UiMesh& mesh;
    float width;
    Color color;

    void Stroke(Vec2 from, Vec2 to) const { mesh.AddLine(from, to, width, color); }
    void Bar(Vec2 middle, float reach) const { Stroke(middle - Vec2(reach, 0), middle + Vec2(reach, 0)); }

    void Ring(Vec2 center, float radius, int chords) const {
        const float step = 360.0f / static_cast<float>(chords);
        for (int i = 0; i < chords; ++i)
            Stroke(center + OnCircle(step * i) * radius, center + OnCircle(step * (i + 1)) * radius);
    }

    /// Two strokes to the tip, from either side of `base`.
    void Head(Vec2 base, Vec2 side, Vec2 tip) const {
        Stroke(base + side, tip);
        Stroke(base - side, tip);
    }
};

Vec2 LeftOf(Vec2 direction) {
    // A quarter turn counterclockwise with y up: right (1, 0) becomes up (0, 1).
    return {-direction.y, direction.x};
}

void DrawDot(UiMesh& mesh, Vec2 center, float radius, Color color) {
    constexpr int Sides = 12;
    const int middle = mesh.AddVertex(center, color);
    // Thirteen rim points for twelve sides. The last repeats the first, so the final triangle
    // closes without wrapping its index.
    for (int i = 0; i <= Sides; ++i) mesh.AddVertex(center + OnCircle(360.0f / Sides * i) * radius, color);
    for (int i = 1; i <= Sides; ++i) mesh.Connect(middle, middle + i, middle + i + 1);
}

void DrawPressure(UiMesh& mesh, Vec2 refused, Vec2 upper, Color ink) {
    // The line stops 12 units from either point, which leaves it 2 units clear of the ring of
    // radius 10 drawn around the upper one.
    const Vec2 gap = Normalized(upper - refused) * 12.0f;
    Pen{mesh, 1.2f, ink.WithAlpha(ink.a * 0.55f)}.Stroke(refused + gap, upper - gap);
    Pen{mesh, 1.6f, ink}.Ring(upper, 10, 20);
    // A small chevron inside the ring: its arms start 4 units to either side and meet 5 units
    // higher.
    Pen{mesh, 1.8f, ink}.Head(upper + Vec2(0, -2), {-4, 0}, upper + Vec2(0, 3));
}

void DrawObstruction(UiMesh& mesh, const Rect& area, const GameFeelCueGraphic::Cues& cues) {
    const Vec2 center = area.At(cues.blockedPoint);
    const Color ink = ObstructionInk.WithAlpha(ObstructionInk.a * cues.blockedOpacity);
    // The ring widens as it fades: radius 8 at full opacity, 10.5 at half, nearly 13 at the end.
    Pen{mesh, 1.6f, ink}.Ring(center, Lerp(13.0f, 8.0f, cues.blockedOpacity), 20);
    Pen{mesh, 1.8f, ink}.Bar(center, 4);
    if (cues.pressureUpperPoint) DrawPressure(mesh, center, area.At(*cues.pressureUpperPoint), ink);
}

/// An arrow out of a shallow tray.
void DrawPullSign(const Pen& pen, Vec2 point, Vec2 along) {
    const Vec2 across = -LeftOf(along);
    // For a pull straight up, the tray lies 6 units below the point and is 15 wide, its lips rise
    // 2.5, and the arrow ends 16.5 above the point.
    const Vec2 tray = point - along * 6.0f, side = across * 7.5f, lip = along * 2.5f, tip = point + along * 16.5f;
    pen.Stroke(tray + side, tray - side);
    pen.Stroke(tray + side, tray + side + lip);
    pen.Stroke(tray - side, tray - side + lip);
    pen.Stroke(point - along * 3.0f, tip);
    pen.Head(point + along * 10.5f, across * 4.5f, tip);
}

void DrawMark(UiMesh& mesh, const Rect& area, const GameFeelCueGraphic::Mark& mark) {
    const Vec2 point = area.At(mark.Point);
    const Color ink = mark.Closed ? ClosedInk : Ink;
    // The dark pass is twice as wide and goes first, so 0.9 units of it show on either side of the
    // ink and the mark stands out from any background.
    const Pen passes[] = {{mesh, 3.6f, OutlineInk}, {mesh, 1.8f, ink}};
    for (const Pen& pen : passes) {
        // A ring for a bag that lifts straight out, an arrow for one that must be pulled, and a
        // plain bar when the pull has no usable direction. Scaling by the area keeps the angle
        // true: on an area of 540 by 1080, (0.1, 0.1) becomes (54, 108), steeper than 45 degrees.
        if (!mark.PullOnly)
            pen.Ring(point, 10.5f, 24);
        else if (SquaredLength(mark.PullDirection) > LeastSquaredDirection)
            DrawPullSign(pen, point, Normalized(mark.PullDirection * area.Size()));
        else
            pen.Bar(point, 7.5f);
    }
    if (!mark.PullOnly) DrawDot(mesh, point, 2.25f, ink);
    if (mark.Closed)
        for (const Pen& pen : passes) pen.Bar(point + Vec2(0, -14), 4);
}

void DrawBelt(UiMesh& mesh, const Rect& belt, bool valid) {
    // Goes around the corners and repeats the first to close the outline; the fill uses the first
    // four.
    const std::array<Vec2, 5> edge{belt.Min(), belt.At({0, 1}), belt.Max(), belt.At({1, 0}), belt.Min()};
    mesh.AddQuad(edge[0], edge[1], edge[2], edge[3], BeltFill.WithAlpha(valid ? 0.13f : 0.055f));
    mesh.AddPath(edge, 1.8f, BeltEdge.WithAlpha(valid ? 0.86f : 0.42f));
}

void DrawLanding(UiMesh& mesh, Vec2 point, bool valid) {
    if (!valid) return Pen{mesh, 2, WrongLaneInk}.Bar(point, 7);
    const std::array tick{point + Vec2(-7, 0), point + Vec2(-1, -5), point + Vec2(9, 7)};
    mesh.AddPath(tick, 2, Ink);
}

/// Beside the grip, where the finger does not hide it.
void DrawPullArrow(UiMesh& mesh, const Rect& area, Vec2 grip, Vec2 along) {
    constexpr Vec2 Margin{30, 45};
    // Sits 31 units to the left of the pull. Near the screen's border the clamp moves the base
    // back inside, which can bring it closer to the grip.
    const Vec2 base = glm::clamp(grip + LeftOf(along) * 31.0f, area.Min() + Margin, area.Max() - Margin);
    const Vec2 tip = base + along * 33.0f;
    const Pen pen{mesh, 2.1f, Ink};
    pen.Stroke(base, tip);
    pen.Head(tip - along * 8.0f, LeftOf(along) * 5.0f, tip);
}

} // namespace

void GameFeelCueGraphic::Present(std::span<const Mark> visible, const Cues& shown) {
    // Copied, so the caller's span need not outlive the call.
    marks.assign(visible.begin(), visible.end());
    cues = shown;
    blank = false;
    MarkDirty();
}

void GameFeelCueGraphic::Clear() {
    marks.clear();
    cues = {};
    Change(blank, true);
}

void GameFeelCueGraphic::BuildMesh(UiMesh& mesh, const Rect& rect) {
    // With no width the unit would be zero, and the division below would fail.
    if (rect.width <= 0) return;
    // On a rectangle 1080 wide a unit is 2, so a stroke of 1.8 comes out 3.6 wide.
    const float unit = rect.width / UnitsAcross;
    const Rect area = Rect::FromCorners(rect.Min() / unit, rect.Max() / unit);

    if (cues.blockedOpacity > 0.001f) DrawObstruction(mesh, area, cues);
    for (const Mark& mark : marks) DrawMark(mesh, area, mark);
    if (cues.belt.width > 0 && cues.belt.height > 0)
        DrawBelt(mesh, Rect::FromCorners(area.At(cues.belt.Min()), area.At(cues.belt.Max())), cues.validTarget);
    if (cues.showTarget) DrawLanding(mesh, area.At(cues.target), cues.validTarget);
    if (cues.pulling && SquaredLength(cues.direction) > LeastSquaredDirection)
        DrawPullArrow(mesh, area, area.At(cues.grip), Normalized(cues.direction * area.Size()));

    // Scales whatever the mesh holds, not just what was added here, so the mesh must come in
    // empty.
    for (UiVertex& vertex : mesh.vertices) vertex.position *= unit;
}

} // namespace ostravel
