/*
 * Draws the platform as a stack of flat shapes whose sorting orders, not their depth, make it look
 * like a bowl. The shell lies lowest, then the dock sockets, the basin with its floor panels, and
 * the rear lip, which ends at 164. The front wall and its trim start at 1900, so whatever is
 * sorted in the gap appears inside the basin and behind the front wall. Most shapes take their
 * size from the platform's scale, while panels, sockets and markers have measures of their own, so
 * a change of scale means placing those again.
 */
#include "hall/scenery/ProceduralPlatform.h"

#include "hall/ConveyorLayout.h"
#include "hall/ShapeLayer.h"
#include "hall/scenery/DeepPlatform.h"

namespace ostravel {
namespace {

using namespace shapes;

// The sockets take this order and the four above it, 146 to 150, which fit between the shell's 143
// and the rubber rim's 152.
constexpr int DeepPlatformDockSortingOrder = 146;
constexpr int DeepPlatformFloorSortingOrder = 156;
constexpr Vec2 Full = DeepPlatformScale;

// Takes the amounts off the whole width and height, so a centred shape loses half of each per
// side: Inset(0.3f, 0.24f) is 7.87 by 8.66 and leaves 0.15 at the left and right. Negative amounts
// make the shape larger than the platform.
constexpr Vec2 Inset(float x, float y) {
    return {Full.x - x, Full.y - y};
}

// The plate at 137 is 8.33 wide against the shell's 8.17, so it shows as a thin border around it.
// The outer edge is drawn twice from one sprite, the dark copy 0.06 lower than the light one,
// which gives the edge its thickness.
void AddShell(SceneObject& platform) {
    const SpriteRef body = RuntimeShapeFactory::DeepPlatformBody();
    const SpriteRef edge = RuntimeShapeFactory::DeepPlatformOuterEdge();
    const Color shadow{0.01f, 0.02f, 0.028f, 0.16f};
    const std::initializer_list<ShapeLayer> layers{
        {136, "Platform Base Contact Shadow", SoftCircle(), shadow, {0.08f, -3.72f}, {9.1f, 2.35f}},
        {137, "Legacy Platform Suppression Plate", body, Hex("202A31"), {0, -0.015f}, Inset(-0.16f, -0.12f)},
        {DeepPlatformBackSortingOrder, "Platform Outer Shell", body, Hex("263842"), {0, 0}, Full},
        {141, "Platform Outer Edge Shadow", edge, Hex("10171D"), {0, -0.04f}, Full},
        {142, "Platform Outer Edge", edge, Hex("536975"), {0, 0.02f}, Full},
        {143, "Platform Shell Deck", body, Hex("31434D"), {0, 0.012f}, Inset(0.3f, 0.24f)},
    };
    AddLayers(platform, layers);
}

// Builds the same socket for each configured lane. The layers are placed in the socket's own axes,
// where y points up the lane, so negative y lies towards the platform whichever way the lane runs.
// The key and the two bolts share one order, which works because they do not overlap: the key ends
// at 0.24 from the middle and the bolts begin at 0.44.
void BuildPlatformDockSockets(SceneObject& platform) {
    for (const auto& lane : ConveyorLayout::CreateProductionConfigurations()) {
        // A lane that does not start operational has its colour darkened by the larger amount.
        const Color key =
            RidazorPalette::Darken(RidazorPalette::ForLane(lane.Color), lane.StartsOperational ? 0.24f : 0.58f);
        const int bed = DeepPlatformDockSortingOrder;
        const std::initializer_list<ShapeLayer> layers{
            {bed, "Socket Bed Shadow", Rounded(0.16f), Hex("0B1218"), {0.04f, -0.24f}, {1.42f, 0.86f}},
            {bed + 1, "Socket Metal Bed", Rounded(0.16f), Hex("40535D"), {0, -0.2f}, {1.32f, 0.78f}},
            {bed + 2, "Socket Rubber Seal", Rounded(0.18f), Hex("111920"), {0, -0.02f}, {1.04f, 0.38f}},
            {bed + 3, "Socket Inner Throat", Rounded(0.2f), Hex("202D35"), {0, 0.01f}, {0.82f, 0.24f}},
            {bed + 4, "Socket Color Key", Rounded(0.25f), key, {0, -0.43f}, {0.48f, 0.06f}},
            {bed + 4, "Socket Hinge Bolt", Circle(), Hex("71818A"), {-0.49f, -0.3f}, {0.1f, 0.1f}},
            {bed + 4, "Socket Hinge Bolt", Circle(), Hex("71818A"), {0.49f, -0.3f}, {0.1f, 0.1f}},
        };
        AddLayers(CreateDockSocket(platform, lane), layers);
    }
}

// The wall and the floor are the same sprite in two sizes. The floor is 0.26 narrower, so 0.13 of
// the darker wall stays visible at either side, and its shift of -0.04 leaves more of the wall
// showing at the back than at the front. The shade and the highlight have fixed orders, 157 and
// 158, so the floor's order must stay below them.
void AddBasin(SceneObject& platform) {
    const SpriteRef rim = RuntimeShapeFactory::DeepPlatformRubberRim();
    const SpriteRef basin = RuntimeShapeFactory::DeepPlatformBasin();
    const SpriteRef spot = RuntimeShapeFactory::DeepPlatformBasinHighlight();
    const int floor = DeepPlatformFloorSortingOrder;
    const std::initializer_list<ShapeLayer> layers{
        {152, "Platform Rubber Rim", rim, Hex("111A20"), {0, 0}, Full},
        {153, "Platform Inner Wall", basin, Hex("17232B"), {0, 0}, Full},
        {floor, "Platform Basin Floor", basin, Hex("2A3942"), {0, -0.04f}, Inset(0.26f, 0.3f)},
        {157, "Platform Basin Shade", basin, {0.02f, 0.035f, 0.045f, 0.14f}, {0.12f, -0.1f}, Inset(0.52f, 0.56f)},
        {158, "Platform Basin Cool Highlight", spot, {0.58f, 0.73f, 0.79f, 0.18f}, {0, -0.035f}, Inset(0.28f, 0.32f)},
    };
    AddLayers(platform, layers);
}

void AddOrientedPlatformPart(SceneObject& platform, std::string name, Color color, Vec2 position, Vec2 size,
                             float rotation, int sortingOrder) {
    AddLayer(platform, {sortingOrder, std::move(name), Rounded(0.2f), color, position, size, rotation});
}

// A panel is a dark recess, a face 0.12 smaller that leaves a border of 0.06, and a pale strip
// just inside the top. The center panel, 3.65 by 1.82, gets a face of 3.53 by 1.7.
void AddBasinPanel(SceneObject& platform, const std::string& suffix, Vec2 position, Vec2 size, float rotation) {
    const std::string name = "Platform Floor Panel " + suffix;
    AddOrientedPlatformPart(platform, name + " Recess", Hex("111922"), position, size, rotation, 159);
    AddOrientedPlatformPart(platform, name, Hex("202D37"), position + Vec2(0, 0.025f), size - 0.12f, rotation, 160);
    AddOrientedPlatformPart(platform, name + " Edge", {0.48f, 0.58f, 0.65f, 0.24f},
                            position + Vec2(0, size.y / 2 - 0.07f), {size.x - 0.22f, 0.045f}, rotation, 161);
}

// The latches and drainage channels lie on the center panel but are placed from the platform's
// centre, so they must be moved along with it. Their orders keep them above its face at 160.
void AddBasinServicePanels(SceneObject& platform) {
    AddBasinPanel(platform, "Center", {0, -0.78f}, {3.65f, 1.82f}, 0);
    AddBasinPanel(platform, "Left", {-2.65f, -0.82f}, {1.45f, 2.05f}, -7);
    AddBasinPanel(platform, "Right", {2.65f, -0.82f}, {1.45f, 2.05f}, 7);

    const Color drain{0.035f, 0.055f, 0.065f, 0.62f};
    const std::initializer_list<ShapeLayer> layers{
        {162, "Platform Service Hatch Latch Left", Rounded(0.28f), Hex("71808A"), {-0.38f, -0.78f}, {0.34f, 0.1f}},
        {162, "Platform Service Hatch Latch Right", Rounded(0.28f), Hex("71808A"), {0.38f, -0.78f}, {0.34f, 0.1f}},
        {161, "Platform Floor Drainage Channel Left", Rounded(0.2f), drain, {-1.54f, -0.76f}, {0.055f, 1.44f}, -3},
        {161, "Platform Floor Drainage Channel Right", Rounded(0.2f), drain, {1.54f, -0.76f}, {0.055f, 1.44f}, 3},
    };
    AddLayers(platform, layers);
}

// One sprite drawn twice: the dark copy, 0.05 lower, shows as a shadow under the light one.
void AddRearLip(SceneObject& platform) {
    const SpriteRef lip = RuntimeShapeFactory::DeepPlatformRearLip();
    AddLayer(platform, {163, "Platform Rear Lip Shadow", lip, {0.015f, 0.025f, 0.035f, 0.92f}, {0, -0.05f}, Full});
    AddLayer(platform, {164, "Platform Rear Lip Highlight", lip, Hex("607783"), {0, 0}, Full});
}

void AddFrontWall(SceneObject& platform) {
    const SpriteRef wall = RuntimeShapeFactory::DeepPlatformFrontWall();
    const SpriteRef sheen = RuntimeShapeFactory::DeepPlatformFrontSheen();
    const SpriteRef lip = RuntimeShapeFactory::DeepPlatformFrontLip();
    const Vec2 face = Inset(0.2f, 0.16f);
    const std::initializer_list<ShapeLayer> layers{
        {1900, "Platform Front Wall", wall, Hex("121A21"), {0, -0.03f}, Full},
        {1901, "Platform Front Wall Face", wall, Hex("354852"), {0, 0.028f}, Inset(0.18f, 0.14f)},
        {1902, "Platform Front Wall Sheen", sheen, {0.7f, 0.82f, 0.85f, 0.18f}, {0, 0.032f}, face},
        {1903, "Platform Front Lip Shadow", lip, {0.025f, 0.035f, 0.04f, 0.88f}, {0, -0.045f}, face},
        {1904, "Platform Front Lip Highlight", lip, Hex("81939B"), {0, 0}, face},
    };
    AddLayers(platform, layers);
}

// The anchor holds the position and the rotation, so the layers are laid out as if the panel were
// level and turn together. Offsets that depend on the size keep the details in proportion: on a
// panel 2.05 wide the fasteners sit about 0.78 from the middle, inside the half width of 1.025.
void AddFrontShellPanel(SceneObject& platform, const std::string& suffix, Vec2 position, Vec2 size, float rotation,
                        Color face) {
    const Color bevel{0.72f, 0.82f, 0.84f, 0.3f};
    const std::initializer_list<ShapeLayer> layers{
        {1905, "Panel Recess", Rounded(0.18f), Hex("111A20"), {0.025f, -0.035f}, size + Vec2(0.1f, 0.08f)},
        {1906, "Panel Face", Rounded(0.18f), face, {0, 0}, size},
        {1907, "Panel Top Bevel", Rounded(0.22f), bevel, {0, size.y * 0.3f}, {size.x - 0.18f, 0.035f}},
        {1908, "Panel Fastener", Circle(), Hex("85939A"), {-0.38f * size.x, 0}, {0.075f, 0.075f}},
        {1908, "Panel Fastener", Circle(), Hex("85939A"), {0.38f * size.x, 0}, {0.075f, 0.075f}},
    };
    AddLayers(CreateAnchor(platform, "Platform Front Panel " + suffix, position, rotation), layers);
}

// Markers take the orders just above the panels' fasteners, since they sit on the panels. They
// stay level even where the panel beneath is tilted.
void AddPlatformMarker(SceneObject& platform, const std::string& suffix, Vec2 position) {
    const std::string name = "Platform Marker " + suffix;
    const Vec2 light = position + Vec2(0, 0.012f);
    AddLayer(platform, {1909, name + " Housing", Rounded(0.24f), Hex("101821"), position, {0.62f, 0.17f}});
    AddLayer(platform, {1910, name + " Light", Rounded(0.3f), Hex("D5903C"), light, {0.32f, 0.055f}});
}

// Positions, sizes and angles mirror each other about x = 0, so a change on one side needs its
// twin on the other. The face colours differ from side to side.
void AddFrontTrim(SceneObject& platform) {
    AddFrontShellPanel(platform, "Far Left", {-3.72f, -3.26f}, {1.42f, 0.3f}, -24, Hex("30424B"));
    AddFrontShellPanel(platform, "Left", {-1.86f, -4.22f}, {1.82f, 0.32f}, -11, Hex("3B5059"));
    AddFrontShellPanel(platform, "Center", {0, -4.51f}, {2.05f, 0.34f}, 0, Hex("40545D"));
    AddFrontShellPanel(platform, "Right", {1.86f, -4.22f}, {1.82f, 0.32f}, 11, Hex("374B54"));
    AddFrontShellPanel(platform, "Far Right", {3.72f, -3.26f}, {1.42f, 0.3f}, 24, Hex("2D3E47"));
    AddPlatformMarker(platform, "Left", {-3.67f, -3.25f});
    AddPlatformMarker(platform, "Center", {0, -4.51f});
    AddPlatformMarker(platform, "Right", {3.67f, -3.25f});
}

} // namespace

// Each step uses higher sorting orders than the one before, so the calls read from back to front.
void BuildProceduralPlatform(SceneObject& platform) {
    AddShell(platform);
    BuildPlatformDockSockets(platform);
    AddBasin(platform);
    AddBasinServicePanels(platform);
    AddRearLip(platform);
    AddFrontWall(platform);
    AddFrontTrim(platform);
}

} // namespace ostravel
