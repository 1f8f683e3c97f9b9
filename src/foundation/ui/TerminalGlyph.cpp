/*
 * Draws named icons as strokes on a unit square. Add makes a frame between the given corners and a
 * square glyph in it; when the mesh is built, BuildMesh looks the symbol up in the table, lays its
 * strokes as paths and maps them into the rectangle.
 */
#include "foundation/ui/TerminalGlyph.h"

#include "foundation/ui/PresentationUI.h"

namespace ostravel {
namespace {

constexpr Color GlyphColor{0.62f, 0.75f, 0.82f, 1};
constexpr float StrokeWidth = 0.072f; // of the icon's square
constexpr float LongestArcStep = 12;  // degrees

using Stroke = std::vector<Vec2>;

// Points along an arc, both ends included. From -55 to 55 degrees, 110 / 12 rounds up to 10
// segments of 11 degrees, hence 11 points; a full circle repeats its first point and so closes.
Stroke Arc(Vec2 center, float radius, float start, float end) {
    const int segments = CeilToInt((end - start) / LongestArcStep);
    Stroke points;
    // An arc whose end isn't past its start gives no points; the check also keeps a zero out of
    // the division.
    for (int i = 0; segments > 0 && i <= segments; ++i)
        points.push_back(center + radius * OnCircle(start + (end - start) * i / segments));
    return points;
}

// `name` only views its text, so it has to come from something that lasts as long as the table,
// such as a literal.
struct Symbol {
    std::string_view name;
    std::vector<Stroke> strokes;
};

// clang-format off
const Symbol Symbols[] = {
    {"home", {{{0.07, 0.52}, {0.5, 0.89}, {0.93, 0.52}},
              {{0.2, 0.55}, {0.2, 0.13}, {0.4, 0.13}, {0.4, 0.4}, {0.6, 0.4}, {0.6, 0.13}, {0.8, 0.13}, {0.8, 0.55}}}},
    {"chart", {{{0.12, 0.87}, {0.12, 0.12}, {0.93, 0.12}},
               {{0.31, 0.28}, {0.31, 0.47}},
               {{0.55, 0.28}, {0.55, 0.66}},
               {{0.79, 0.28}, {0.79, 0.86}}}},
    {"music", {{{0.32, 0.26}, {0.32, 0.79}, {0.82, 0.88}, {0.82, 0.34}},
               {{0.32, 0.65}, {0.82, 0.74}},
               Arc({0.2, 0.22}, 0.13, 0, 360),
               Arc({0.7, 0.3}, 0.13, 0, 360)}},
    {"reset", {Arc({0.51, 0.49}, 0.36, -140, 145),
               {{0.1, 0.85}, {0.1, 0.57}, {0.38, 0.57}}}},
    {"sound", {{{0.1, 0.38}, {0.3, 0.38}, {0.52, 0.17}, {0.52, 0.83}, {0.3, 0.62}, {0.1, 0.62}, {0.1, 0.38}},
               Arc({0.49, 0.5}, 0.25, -55, 55),
               Arc({0.49, 0.5}, 0.43, -55, 55)}},
    {"layers", {{{0.08, 0.65}, {0.5, 0.9}, {0.92, 0.65}, {0.5, 0.4}, {0.08, 0.65}},
                {{0.08, 0.45}, {0.5, 0.2}, {0.92, 0.45}},
                {{0.08, 0.25}, {0.5, 0.02}, {0.92, 0.25}}}},
    {"external", {{{0.46, 0.82}, {0.14, 0.82}, {0.14, 0.14}, {0.82, 0.14}, {0.82, 0.46}},
                  {{0.44, 0.44}, {0.92, 0.92}},
                  {{0.59, 0.92}, {0.92, 0.92}, {0.92, 0.59}}}},
    {"vibration", {{{0.32, 0.15}, {0.68, 0.15}, {0.68, 0.85}, {0.32, 0.85}, {0.32, 0.15}},
                   {{0.16, 0.25}, {0.09, 0.4}, {0.16, 0.56}, {0.09, 0.72}},
                   {{0.84, 0.25}, {0.91, 0.4}, {0.84, 0.56}, {0.91, 0.72}}}},
};
// clang-format on

} // namespace

TerminalGlyph& TerminalGlyph::Add(UiParent parent, std::string symbol, Vec2 min, Vec2 max) {
    const UiRect& frame = PresentationUI::Rect(parent, "Icon " + symbol, min, max);
    auto& glyph = PresentationUI::Draw<TerminalGlyph>(frame, "Glyph", {0, 0}, {1, 1}, GlyphColor);
    // An aspect of 1 keeps the icon square even where the frame is not.
    glyph.GetRect().FitInParent(1);
    // Moved last, since the frame's name above still needs the text.
    glyph.symbol = std::move(symbol);
    return glyph;
}

void TerminalGlyph::BuildMesh(UiMesh& mesh, const Rect& rect) {
    const auto* found = std::ranges::find(Symbols, symbol, &Symbol::name);
    if (found == std::end(Symbols)) return;
    // The width is in the same unit square as the points, so it grows with the icon: 7.2 on a
    // square of 100.
    for (const Stroke& stroke : found->strokes) mesh.AddPath(stroke, StrokeWidth, GetColor());
    mesh.MapInto(rect);
}

} // namespace ostravel
