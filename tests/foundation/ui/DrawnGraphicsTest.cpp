/*
 * Checks the meshes and the baked ticket of the drawn interface graphics. Each graphic is created
 * at a known size, and its triangle count, extent, vertex positions and colours are compared with
 * numbers worked out from that size. Coordinates run from the rectangle's centre, so a width of
 * 200 spans -100 to 100. Many checks pick vertices by index and therefore depend on the order in
 * which a graphic emits them.
 */
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "foundation/ui/ConsentCheckGraphic.h"
#include "foundation/ui/RidazorRewardedPerforationGraphic.h"
#include "foundation/ui/RidazorRewardedScreenGraphic.h"
#include "foundation/ui/SettingsGearGraphic.h"
#include "foundation/ui/StartupGlowGraphic.h"
#include "foundation/ui/StartupNeonFace.h"
#include "foundation/ui/StatisticsChartGraphic.h"
#include "foundation/ui/TerminalGlyph.h"
#include "support/CanvasTest.h"

namespace ostravel {
namespace {

using Monitor = RidazorRewardedScreenGraphic;
using DrawnGraphics = CanvasTest;

TEST_F(DrawnGraphics, GlyphsDrawAQuadASegmentInACentredSquare) {
    const Image& frame = Sized<Image>({200, 100});
    // A segment is a quad of two triangles. An unknown symbol draws nothing and is no error.
    const std::pair<std::string, int> cases[] = {{"home", 9},     {"chart", 5},      {"music", 64},
                                                 {"reset", 26},   {"sound", 26},     {"layers", 8},
                                                 {"external", 7}, {"vibration", 10}, {"teapot", 0}};
    for (const auto& [symbol, segments] : cases)
        EXPECT_EQ(TerminalGlyph::Add(frame, symbol, {0, 0}, {1, 1}).CurrentMesh().TriangleCount(), 2 * segments)
            << symbol;
    // The frame is 200 by 100, but the chart keeps within 50 of the centre both ways, reaching
    // from -41.6 to 43 across. Stretched to the frame, it would be twice as wide as it is.
    EXPECT_THAT(TerminalGlyph::Add(frame, "chart", {0, 0}, {1, 1}).CurrentMesh().Extent(),
                IsRect({-41.6f, -41.6f, 84.6f, 78.6f}));
}

TEST_F(DrawnGraphics, SymbolsTakeTheirSizeFromTheirRectangle) {
    EXPECT_THAT(Sized<StatisticsChartGraphic>({200, 100}).CurrentMesh().Extent(), IsRect({-92, -45, 184, 89}));
    EXPECT_THAT(Sized<RidazorRewardedPerforationGraphic>({4, 700}).CurrentMesh().Extent(), IsRect({-2, -350, 4, 649}));

    const auto& check = Sized<ConsentCheckGraphic>({100, 50}).CurrentMesh().vertices;
    EXPECT_NEAR(Distance(check[0].position, check[1].position), 11, 1e-3f);

    const auto& gear = Sized<SettingsGearGraphic>({100, 60}).CurrentMesh().vertices;
    // The shorter side, 60, sets the size: 0.34 of it is 20.4, the farthest reach, and the other
    // two radii are 0.78 and 0.34 of that. Quads have four vertices, so 2 * 4 + 1 is the second
    // vertex of the third quad.
    EXPECT_NEAR(Length(gear[0].position), 6.936f, 1e-3f);
    EXPECT_NEAR(Length(gear[1].position), 15.912f, 1e-3f);
    EXPECT_NEAR(Length(gear[2 * 4 + 1].position), 20.4f, 1e-3f);
}

TEST_F(DrawnGraphics, NeonFaceRoundsByItsHeightUnlessItIsNarrow) {
    const UiMesh& wide = Sized<StartupNeonFace>({400, 100}).CurrentMesh();
    EXPECT_EQ(wide.TriangleCount(), 2 * 96);
    // The corner radius is the smaller of 0.34 of the height and 0.15 of the width. At 400 by 100
    // that is 34 against 60, so 34; at 200 by 100 it is 34 against 30, so 30.
    EXPECT_NEAR(wide.vertices.front().position.x, -200 + 34, 1e-3f);
    EXPECT_THAT(wide.vertices.back().color.ToColor(), IsColor({0.188f, 0.49f, 0.447f}));

    auto& narrow = Sized<StartupNeonFace>({200, 100});
    narrow.baseOnly = true;
    EXPECT_EQ(narrow.CurrentMesh().TriangleCount(), 96);
    EXPECT_NEAR(narrow.CurrentMesh().vertices.front().position.x, -100 + 30, 1e-3f);
}

TEST_F(DrawnGraphics, GlowFadesToNothingAtItsRim) {
    const UiMesh& mesh = Sized<StartupGlowGraphic>({400, 100}).CurrentMesh();
    EXPECT_EQ(mesh.TriangleCount(), 12 * 48 * 2);
    EXPECT_THAT(mesh.Extent(), IsRect({-200, -50, 400, 100}));
    EXPECT_EQ(mesh.vertices.front().color.a, 255);
    // Six rings of 48 vertices on from the start, halfway to the rim. The fade is not linear, or
    // this would be about 127.
    EXPECT_EQ(mesh.vertices[6 * 48].color.a, 108);
    EXPECT_EQ(mesh.vertices.back().color.a, 0);
}

TEST_F(DrawnGraphics, MonitorShowsItsStateAndItsDotsAdvanceFiveTimesASecond) {
    constexpr int FrameQuads = 10;
    auto& monitor = Sized<Monitor>({100, 100});
    const auto brightDot = [&] {
        const auto& vertices = monitor.CurrentMesh().vertices;
        const auto bright = std::find_if(vertices.begin() + FrameQuads * 4, vertices.end(),
                                         [](auto& vertex) { return vertex.color.a == 255; });
        // Skips the frame's 40 vertices and divides by the 48 that each dot takes, giving the
        // number of the first fully opaque dot.
        return (bright - vertices.begin() - FrameQuads * 4) / 48;
    };
    monitor.SetState(Monitor::Loading);
    EXPECT_EQ(brightDot(), 2);
    RunSeconds(0.1);
    EXPECT_EQ(brightDot(), 0);
    RunFrame();
    monitor.SetState(Monitor::Loading);
    EXPECT_EQ(brightDot(), 0);
    // One build for the first picture and one for the dot's step. Neither a frame without a step
    // nor setting the same state again rebuilds the mesh.
    EXPECT_EQ(monitor.BuildCount(), 2);
    RunSeconds(0.2);
    EXPECT_EQ(brightDot(), 1);

    // The counts come on top of the frame's 20 triangles. The unknown state 5 is drawn with a
    // single triangle, like Play.
    for (const auto& [state, triangles] : {std::pair(Monitor::Retry, 37), {Monitor::Play, 1}, {5, 1}}) {
        monitor.SetState(state);
        EXPECT_EQ(monitor.CurrentMesh().TriangleCount(), FrameQuads * 2 + triangles);
    }
}

TEST_F(DrawnGraphics, TicketIsBakedOnceWithANotchInEachLongEdge) {
    EXPECT_EQ(Monitor::ButtonSprite(), Monitor::ButtonSprite());
    const auto pixels = Monitor::ButtonSprite()->GetTexture()->ReadPixels();
    // The ticket is 472 pixels wide, and rows 0 and 129 are its long edges. At x = 125 both edges
    // are cut, but row 11 is solid again, and so is the edge at its middle, x = 236.
    const auto alpha = [&](int x, int y) { return pixels[y * 472 + x].a; };
    EXPECT_EQ(alpha(125, 0), 0);
    EXPECT_EQ(alpha(125, 129), 0);
    EXPECT_EQ(alpha(125, 11), 255);
    EXPECT_EQ(alpha(236, 0), 255);
    EXPECT_EQ(alpha(0, 0), 0);
}

} // namespace

} // namespace ostravel
