/*
 * Checks how a canvas lays out, batches, clips and paints its graphics on a screen that starts at
 * 1080 by 2400. Tests build a small hierarchy under the root, change it, then read a rectangle or
 * mesh or submit the canvas to a fresh draw list. Nothing refreshes the layout by hand, so a right
 * result also shows that the change was noticed. Destroyed components and objects get a frame
 * before drawing is checked.
 */
#include "support/CanvasTest.h"

#include "engine/host/Screen.h"
#include "engine/render/Mesh.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/GroupOpacity.h"
#include "engine/ui/Image.h"
#include "engine/ui/OutlineEffect.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ShadowEffect.h"
#include "engine/ui/SmoothGraphic.h"

namespace ostravel {
namespace {

using testing::ElementsAre;

constexpr Color Red{1, 0, 0}, Green{0, 1, 0}, Blue{0, 0, 1};

TextureRef WhiteTexture(Vec2i size) {
    return Texture::Create("White", size, std::vector<Color32>(size.x * size.y));
}

class Canvases : public CanvasTest {
protected:
    Image& Box(Color color, Vec2 min = {0, 0}, Vec2 max = {1, 1}) { return Place<Image>(Root(), min, max, color); }

    DrawList Draw() {
        DrawList list;
        canvas->SubmitOverlay(list);
        return list;
    }
    /// One for each quad, back to front.
    std::vector<Color> DrawnColors() {
        std::vector<Color> colors;
        // Each quad of these graphics owns four vertices of one colour, so the first speaks for
        // it. Text, with six vertices a quad, would be miscounted.
        for (const DrawItem& item : Draw())
            for (std::size_t i = 0; i < item.mesh->Vertices().size(); i += 4)
                colors.push_back(item.mesh->Vertices()[i].color.ToColor());
        return colors;
    }
};

TEST_F(Canvases, ScaleFollowsTheWidthTheHeightOrTheirGeometricMean) {
    // 270 / 1080 = 0.25 by width and 2400 / 2400 = 1 by height; halfway, sqrt(0.25 * 1) = 0.5,
    // where a plain average would give 0.625.
    Screen::Resize({270, 2400});
    EXPECT_FLOAT_EQ(AddCanvas({.match = 0}).ScaleFactor(), 0.25f);
    EXPECT_FLOAT_EQ(AddCanvas({.match = 0.5f}).ScaleFactor(), 0.5f);
    EXPECT_FLOAT_EQ(AddCanvas({.match = 1}).ScaleFactor(), 1);
    EXPECT_FLOAT_EQ(AddCanvas({.referenceSize = std::nullopt, .match = 0}).ScaleFactor(), 1);
}

TEST_F(Canvases, RectanglesFollowTheirParentsAndTheScreenAtOnce) {
    Image& parent = Box(Red, {0.5f, 0.5f}, {1, 1});
    UiRect& child = Place<Image>(parent.Object().CreateChild("No rectangle"), {-0.5f, 0}, {0.5f, 0.25f}).GetRect();
    EXPECT_THAT(child.ScreenRect(), IsRect({270, 1200, 540, 300}));

    child.SetOffset({10, -20});
    child.SetExtraSize({40, 0});
    // The scale becomes 0.5. In canvas units the width is 540 + 40 = 580, the left edge 270 + 10 -
    // 20 = 260 and the bottom 1200 - 20 = 1180; on screen all are halved.
    Screen::Resize({540, 1200});
    EXPECT_THAT(child.LocalRect(), IsRect({-290, -150, 580, 300}));
    EXPECT_THAT(child.ScreenRect(), IsRect({130, 590, 290, 150}));
}

TEST_F(Canvases, TurnAndScaleActAboutThePivot) {
    UiRect& rect = Sized<Image>({200, 100}).GetRect();
    rect.SetPivot({0, 0});
    rect.Object().SetLocalRotation(Euler(0, 0, 90));
    rect.Object().SetLocalScale(2);
    // About the pivot at (540, 1200) the width now points up, 200 * 2 = 400, and the height left,
    // 100 * 2 = 200. The point (560, 1210) would be inside only without the turn.
    EXPECT_THAT(rect.ScreenRect(), IsRect({340, 1200, 200, 400}));
    EXPECT_TRUE(rect.ContainsScreenPoint({350, 1590}));
    EXPECT_FALSE(rect.ContainsScreenPoint({560, 1210}));

    // Scale zero leaves no way back from screen to local space, so even the pivot counts as
    // outside.
    rect.Object().SetLocalScale(0);
    EXPECT_FALSE(rect.ContainsScreenPoint({540, 1200}));
}

TEST_F(Canvases, AspectIsKeptInsideOrAroundTheParent) {
    UiRect& rect = Place<Image>(Sized<Image>({400, 100}).Object(), {0, 0}, {0, 0}).GetRect();
    // Inside a parent of 400 by 100 the height is the limit, giving 200 by 100; around it the
    // width is, giving 400 by 200.
    rect.FitInParent(2);
    EXPECT_THAT(rect.ScreenRect(), IsRect({440, 1150, 200, 100}));
    rect.CoverParent(2);
    EXPECT_THAT(rect.ScreenRect(), IsRect({340, 1100, 400, 200}));
}

TEST_F(Canvases, CameraSpaceCanvasFillsTheViewOfItsOwnCameraOnly) {
    auto& camera =
        SceneObject::Create("Camera").Add<Camera>(CameraSettings{.target = Texture::CreateTarget("Target", {90, 200})});
    camera.Object().SetPose({1, 20, -9}, Euler(55, 10, 0));
    canvas = AddCanvas({.camera = camera, .planeDistance = 32, .sortingOrder = 100});
    Box(Red, {0.25f, 0.5f}, {1, 1});

    DrawList list = Draw();
    canvas->Submit(SceneObject::Create("Other camera").Add<Camera>(), list);
    EXPECT_TRUE(list.empty());

    canvas->Submit(camera, list);
    ASSERT_EQ(list.size(), 1U);
    EXPECT_EQ(list[0].sortingOrder, 100);
    // Takes a mesh corner through the world into the camera's view, where z is the distance,
    // expected to equal planeDistance.
    const auto corner = [&](int i) {
        return camera.WorldToViewport(TransformPoint(list[0].localToWorld, list[0].mesh->Vertices()[i].position));
    };
    EXPECT_LT(Distance(corner(0), {0.25f, 0.5f, 32}), 1e-4f);
    EXPECT_LT(Distance(corner(2), {1, 1, 32}), 1e-4f);
}

TEST_F(Canvases, DrawingFollowsEveryChangeOfTheHierarchy) {
    Image& red = Box(Red);
    Image& green = Box(Green);
    EXPECT_THAT(DrawnColors(), ElementsAre(Red, Green));
    red.Object().MoveToFront();
    EXPECT_THAT(DrawnColors(), ElementsAre(Green, Red));
    Image& blue = Place<Image>(green.Object(), {0, 0}, {1, 1}, Blue);
    EXPECT_THAT(DrawnColors(), ElementsAre(Green, Blue, Red));
    // Disabling the image hides only itself, so its child still draws; deactivating the object
    // hides the child too.
    green.SetEnabled(false);
    EXPECT_THAT(DrawnColors(), ElementsAre(Blue, Red));
    green.Object().SetActive(false);
    EXPECT_THAT(DrawnColors(), ElementsAre(Red));
    blue.Object().SetParent(&red.Object());
    EXPECT_THAT(DrawnColors(), ElementsAre(Red, Blue));
    red.Destroy();
    RunFrame();
    EXPECT_THAT(DrawnColors(), ElementsAre(Blue));
    blue.Object().Destroy();
    RunFrame();
    EXPECT_TRUE(Draw().empty());
}

TEST_F(Canvases, GroupsMultiplyAndWhatIsInvisibleIsNotDrawn) {
    auto& outer = Place<GroupOpacity>(Root(), {0, 0}, {1, 1}, 0.5f);
    Place<Image>(outer.Object(), {0, 0}, {1, 1}, Red).Object().Add<GroupOpacity>(0.4f);
    Box(Color::Clear);
    EXPECT_THAT(DrawnColors(), ElementsAre(IsColor(Red.WithAlpha(0.2f))));
    outer.SetAlpha(0);
    EXPECT_TRUE(Draw().empty());
}

TEST_F(Canvases, GraphicsShareADrawUnlessAnotherLiesBetweenThem) {
    Box(Red, {0, 0}, {1, 0.4f});
    auto& picture = Place<RawImage>(Root(), {0, 0}, {1, 0.4f}, WhiteTexture({2, 2}));
    Box(Blue, {0, 0.6f}, {1, 1});
    // Blue does not overlap the picture, so it can join red's draw across it. Once the picture
    // reaches 0.7 it meets blue, which starts at 0.6, and merging would put blue behind it.
    EXPECT_EQ(Draw().size(), 2U);

    picture.GetRect().SetAnchorMax({1, 0.7f});
    EXPECT_EQ(Draw().size(), 3U);
    EXPECT_THAT(DrawnColors(), ElementsAre(Red, Color::White, Blue));
}

TEST_F(Canvases, MeshIsBuiltAgainOnlyWhenItsShapeOrColourChanges) {
    Image& image = Box(Red);
    Draw();
    image.SetColor(Red);
    image.GetRect().SetOffset({5, 5});
    image.Object().SetLocalScale(2);
    // Drawn vertices count from the canvas's lower left: the centre moves to (545, 1205), and the
    // doubled half size (1080, 2400) is taken from it. None of the three changes needs a new mesh.
    EXPECT_EQ(Draw()[0].mesh->Vertices()[0].position, Vec3(-535, -1195, 0));
    EXPECT_EQ(image.BuildCount(), 1);

    image.SetColor(Green);
    image.GetRect().SetAnchorMax({0.5f, 1});
    EXPECT_THAT(DrawnColors(), ElementsAre(Green));
    EXPECT_EQ(image.BuildCount(), 2);
}

TEST_F(Canvases, NestedMasksClipDrawingAndHits) {
    auto& outer = Place<RectMask>(Root(), {0, 0}, {0.5f, 1});
    auto& inner = Place<RectMask>(outer.Object(), {0.5f, 0.5f}, {2, 1});
    Image& image = Place<Image>(inner.Object(), {-9, -9}, {9, 9});
    image.SetTakesHits(true);
    // The inner mask spans x 0.25 to 1, the outer one ends at 0.5, so 0.25 is left. The point at x
    // 0.6 lies in the inner mask only and hits nothing.
    EXPECT_THAT(Draw()[0].clip, testing::Optional(IsRect({0.25f, 0.5f, 0.25f, 0.5f}, 1e-5f)));
    EXPECT_EQ(Canvas::HitTest(At(0.3f, 0.6f)), &image);
    EXPECT_EQ(Canvas::HitTest(At(0.6f, 0.6f)), nullptr);

    image.SetMaskable(false);
    EXPECT_FALSE(Draw()[0].clip);
}

TEST_F(Canvases, SlicedBordersKeepTheirSizeUntilTheyWouldMeet) {
    const SpriteRef sprite = Sprite::Create("Frame", WhiteTexture({96, 96}), {.border = Vec4(32)});
    const struct {
        Vec2 size;
        float multiplier, corner;
    } cases[] = {{{400, 100}, 1, 32}, {{400, 100}, 2, 16}, {{400, 20}, 1, 10}};
    // Corners are 32 / multiplier, but a height of 20 has no room for two of 32, so they shrink to
    // 20 / 2 = 10 on both axes. Vertex 5 is the inner end of the lower left corner; its uv stays
    // 32 / 96.
    for (const auto& [size, multiplier, corner] : cases) {
        Image& image = Sized<Image>(size, Color::White, sprite, Image::Mode::Sliced);
        image.SetPixelsPerUnitMultiplier(multiplier);
        const UiMesh& mesh = image.CurrentMesh();
        ASSERT_EQ(mesh.TriangleCount(), 18);
        EXPECT_EQ(mesh.vertices[5].position, corner - size / 2.0f);
        EXPECT_NEAR(mesh.vertices[5].uv.x, 1 / 3.0f, 1e-6f);
    }
}

TEST_F(Canvases, SpriteCanKeepItsShape) {
    Image& image = Sized<Image>({300, 100}, Color::White, Sprite::Create("Wide", WhiteTexture({8, 4}), {}));
    image.SetKeepsAspect(true);
    EXPECT_THAT(image.CurrentMesh().Extent(), IsRect({-100, -50, 200, 100}));
}

TEST_F(Canvases, SmoothGraphicIsPaintedWithPartlyCoveredEdgesAndNoSeam) {
    struct Wedge final : SmoothGraphic {
        void BuildMesh(UiMesh& mesh, const Rect&) override {
            mesh.AddQuad({0, 0}, {0, 4}, {4, 4}, {4.5f, 0}, GetColor());
        }
    };
    auto& wedge = Sized<Wedge>({10, 10});
    wedge.SetColor({1, 0, 0, 0.4f});
    const Texture* picture = Draw().at(0).mainTexture;
    // The shape, 4.5 by 4, is rounded out to 5 by 4 pixels and gets a border of one, hence the + 1
    // in the lookup below.
    EXPECT_THAT(wedge.DrawnMesh().Extent(), IsRect({-1, -1, 7, 6}));
    const auto pixels = picture->ReadPixels();
    const auto at = [&](int x, int y) { return pixels[(y + 1) * 7 + x + 1].ToColor(); };
    EXPECT_THAT(at(-1, 0), IsColor(Red.WithAlpha(0)));
    // This pixel lies on the quad's diagonal, where two triangles meet; painting it twice would
    // exceed 0.4. The next one is about half covered by the slanted side.
    EXPECT_THAT(at(1, 1), IsColor(Red.WithAlpha(0.4f)));
    EXPECT_THAT(at(4, 0), IsColor(Red.WithAlpha(0.2f)));

    // Holding the old picture keeps its address from being used again, so a different pointer does
    // mean a new picture.
    const TextureRef kept = wedge.MainTexture();
    EXPECT_EQ(Draw().at(0).mainTexture, kept.get());
    wedge.SetColor(Blue);
    EXPECT_NE(Draw().at(0).mainTexture, kept.get());
}

TEST_F(Canvases, ShadowsLieBehindTheGraphicAndFadeWithIt) {
    Image& image = Sized<Image>({100, 100}, Red.WithAlpha(0.5f));
    auto& shadow = image.Object().Add<ShadowEffect>(Blue.WithAlpha(0.4f), Vec2(0, -3));
    EXPECT_THAT(DrawnColors(), ElementsAre(IsColor(Blue.WithAlpha(0.2f)), IsColor(Red.WithAlpha(0.5f))));
    EXPECT_THAT(image.CurrentMesh().Extent(), IsRect({-50, -53, 100, 103}));

    shadow.SetEnabled(false);
    image.Object().Add<OutlineEffect>(Blue, Vec2(2, -2));
    // Four shifted copies and the graphic make 5 quads with vertices 0 to 19; the disabled shadow
    // adds none.
    EXPECT_EQ(image.CurrentMesh().TriangleCount(), 10);
    EXPECT_EQ(image.CurrentMesh().indices.back(), 19U);
    EXPECT_THAT(image.CurrentMesh().Extent(), IsRect({-52, -52, 104, 104}));
}

} // namespace

} // namespace ostravel
