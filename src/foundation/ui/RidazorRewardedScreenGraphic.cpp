/*
 * Draws a monitor whose picture depends on the state: a play triangle, three loading dots or a
 * retry arrow. OnFrame turns the unscaled clock into a frame number while loading, and BuildMesh
 * lights one dot by it. The ticket sprite is made separately, from a distance function.
 */
#include "foundation/ui/RidazorRewardedScreenGraphic.h"

#include "engine/core/Time.h"
#include "foundation/ui/BakedShape.h"

namespace ostravel {
namespace {

constexpr float DotsPerSecond = 5;

/// Draws in fractions of a rectangle; strokes are measured by its shorter side.
struct Pen {
    UiMesh& mesh;
    Rect rect;
    Color color;

    void Line(Vec2 from, Vec2 to, float width) const {
        mesh.AddLine(rect.At(from), rect.At(to), width * std::min(rect.width, rect.height), color);
    }
    void Triangle(Vec2 a, Vec2 b, Vec2 c) const { mesh.AddTriangle(rect.At(a), rect.At(b), rect.At(c), color); }
    // The radius is a fraction of each side, so a disc becomes an ellipse in a rectangle that
    // isn't square, while line widths stay even.
    void Disc(Vec2 center, float radius) const {
        constexpr int Sectors = 16;
        const auto rim = [&](int i) { return center + radius * OnCircle(i * 360.0f / Sectors); };
        for (int i = 0; i < Sectors; ++i) Triangle(center, rim(i), rim(i + 1));
    }
};

void DrawMonitor(const Pen& pen) {
    constexpr Vec2 Outline[] = {{0.1, 0.18}, {0.9, 0.18},  {0.97, 0.25}, {0.97, 0.85}, {0.9, 0.92},
                                {0.1, 0.92}, {0.03, 0.85}, {0.03, 0.25}, {0.1, 0.18}};
    for (std::size_t i = 1; i < std::size(Outline); ++i) pen.Line(Outline[i - 1], Outline[i], 0.035f);
    pen.Line({0.5, 0.18}, {0.5, 0.08}, 0.045f);
    pen.Line({0.32, 0.07}, {0.68, 0.07}, 0.035f);
}

void DrawDots(const Pen& pen, int frame) {
    constexpr Vec2 Dots[] = {{0.32, 0.55}, {0.5, 0.55}, {0.68, 0.55}};
    const Pen dim{pen.mesh, pen.rect, pen.color.WithAlpha(pen.color.a * 0.35f)};
    // Brings a negative remainder back into range: the initial frame -1 gives (-1 + 3) % 3 = 2.
    const int bright = (frame % 3 + 3) % 3;
    for (int i = 0; i < 3; ++i) (i == bright ? pen : dim).Disc(Dots[i], 0.048f);
}

void DrawRetryArrow(const Pen& pen) {
    constexpr int Start = 35, End = 305, Step = 15; // degrees
    const auto point = [](int angle) { return Vec2(0.5f, 0.55f) + Vec2(0.19f, 0.22f) * OnCircle(angle); };
    // Eighteen strokes of 15 degrees cover 270, leaving a quarter open for the arrow.
    for (int angle = Start; angle < End; angle += Step) pen.Line(point(angle), point(angle + Step), 0.05f);
    pen.Triangle({0.67, 0.7}, {0.76, 0.79}, {0.75, 0.6});
}

} // namespace

SpriteRef RidazorRewardedScreenGraphic::ButtonSprite() {
    static constexpr Vec2 Size{472, 130};
    static constexpr float CornerRadius = 24, NotchX = 125.08f, NotchRadius = 10;
    return BakedShape("Rewarded compact ticket", Vec2i(Size), 0, [](Vec2 pixel) {
        const float box = RoundedBoxDistance(pixel - Size / 2.0f, Size / 2.0f, CornerRadius);
        // Positive inside a notch. Taking the nearer of the bottom and top edges makes one formula
        // cut both, centred on the edges themselves.
        const float notch = NotchRadius - Length(Vec2(pixel.x - NotchX, std::min(pixel.y, Size.y - pixel.y)));
        // The larger distance keeps what is within the box and outside the notches.
        return std::max(box, notch);
    });
}

void RidazorRewardedScreenGraphic::OnFrame() {
    // The number changes five times a second, so a round of the three dots takes 0.6 seconds.
    if (state == Loading) Change(loadingFrame, FloorToInt(Time::UnscaledNow() * DotsPerSecond));
}

void RidazorRewardedScreenGraphic::BuildMesh(UiMesh& mesh, const Rect& rect) {
    const Pen pen{mesh, rect, GetColor()};
    DrawMonitor(pen);
    switch (state) {
    case Loading: return DrawDots(pen, loadingFrame);
    case Retry: return DrawRetryArrow(pen);
    default: return pen.Triangle({0.4, 0.35}, {0.4, 0.77}, {0.69, 0.56});
    }
}

} // namespace ostravel
