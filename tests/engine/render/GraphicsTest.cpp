/*
 * Draws small scenes to an offscreen window and checks the pixels that come back, along with
 * counts of draw calls, triangles and textures. The fixture sets up a 64 by 64 screen over a view
 * 8 units across, so a world position maps straight to a pixel. Reading a pixel draws a new frame
 * first, so a change to the scene shows in the next reading, and the frame counts belong to the
 * last reading. Most tests run at both qualities.
 */
#include "engine/render/Graphics.h"

#include "engine/host/Screen.h"
#include "engine/host/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Shader.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/storage/Resources.h"
#include "support/DriverPin.h"
#include "support/EngineTest.h"

namespace ostravel {
namespace {

constexpr Color Red{1, 0, 0}, Green{0, 1, 0}, Blue{0, 0, 1};

MATCHER_P(Shows, color, "") {
    const Color gap = arg.ToColor() - color;
    *result_listener << "which is " << +arg.r << ", " << +arg.g << ", " << +arg.b;
    // Lets each channel be off by about two of its 255 levels and ignores alpha.
    return std::max({std::abs(gap.r), std::abs(gap.g), std::abs(gap.b)}) < 0.01f;
}

/// Covers the screen after all cameras, but only within its clip.
class ClippedOverlay final : public Drawable {
public:
    void Submit(const Camera&, DrawList&) override {}
    void SubmitOverlay(DrawList& list) override {
        list.push_back({.mesh = Mesh::Quad().get(),
                        .material = Material::Plain("Shaders/Canvas").get(),
                        .localToWorld = Compose({Screen::Size() / 2.0f, 0}, {}, {Screen::Size(), 1}),
                        .tint = Green,
                        .clip = Rect{0, 0, 0.5f, 0.5f}});
    }
};

/// A camera 10 units before the origin that sees from −4 to 4 both ways, at either quality.
class Drawing : public EngineTest, public testing::WithParamInterface<Graphics::Quality> {
protected:
    static constexpr int Side = 64;

    Drawing() {
        PinGraphicsDriver();
        Screen::Resize({Side, Side});
        RenderSettings::Current().defaultPipeline = RenderPipeline::Load("Prototype3D/Rendering/DepthPipeline");
        camera.Object().SetPosition(Back * 10.0f);
    }

    /// Draws a frame and reads the pixel at a point of the world.
    Color32 At(float x, float y) {
        graphics.DrawFrame();
        // A unit takes 8 pixels: (2, -2) becomes column 48 of row 16. The position must stay below
        // 4 both ways, as x = 4 would already read from the next row.
        const Vec2i pixel = (Vec2(x, y) + 4.0f) * (Side / 8.0f);
        return graphics.ReadScreen().at(pixel.y * Side + pixel.x);
    }

    static SceneObject& Place(Vec3 position, Vec3 scale) {
        SceneObject& object = SceneObject::Create("Thing");
        object.SetPosition(position);
        object.SetLocalScale(scale);
        return object;
    }

    static SpriteRenderer& AddSprite(const TextureRef& texture, Vec3 position, float side, Color color = Color::White) {
        // With as many pixels to the unit as the texture is wide, the sprite is one unit wide
        // whatever its texture, and the object's scale alone sets its side.
        const SpriteRef sprite =
            Sprite::Create("Sprite", texture, {.pixelsPerUnit = static_cast<float>(texture->Width())});
        return Place(position, Vec3(side)).Add<SpriteRenderer>(sprite, color);
    }

    static MeshRenderer& AddBox(Vec3 position, Vec3 size,
                                const MaterialRef& material = Material::Plain("Shaders/Lit")) {
        auto& box = Place(position, size).Add<MeshRenderer>(Mesh::Cube(), material);
        box.SetCastsShadows(true);
        box.SetReceivesShadows(true);
        return box;
    }

    static Light& AddLight(Quat rotation, LightSettings settings = {}) {
        SceneObject& object = SceneObject::Create("Light");
        object.SetRotation(rotation);
        return object.Add<Light>(settings);
    }

    static MaterialRef Packaged(const std::string& name) {
        return Material::Create(Shader::Load("Prototype3D/Rendering/" + name));
    }

    // Declared ahead of the graphics, so it is made before them and destroyed after them.
    Window window = Window::Offscreen();
    Graphics graphics{GetParam()};
    Camera& camera = SceneObject::Create("Camera").Add<Camera>(CameraSettings{.halfHeight = 4, .farClip = 40});
    TextureRef white = Texture::Create("White", {1, 1}, {Color32()});
};

INSTANTIATE_TEST_SUITE_P(, Drawing, testing::Values(Graphics::Quality::ForDevice, Graphics::Quality::Full),
                         [](const auto& test) { return test.param == Graphics::Quality::Full ? "Full" : "ForDevice"; });

TEST_P(Drawing, ColoursComeOutAsGivenAndBlendInLinearLight) {
    constexpr Color Slate{0.15f, 0.2f, 0.3f}, Amber{0.9f, 0.6f, 0.2f};
    camera.Settings().background = Slate;
    AddSprite(white, {-2, 2, 0}, 2, Amber);
    AddSprite(Texture::Create("Amber", {1, 1}, {Color32::From(Amber)}), {2, 2, 0}, 2);
    AddSprite(white, {2, -2, 1}, 2, Color::Black);
    AddSprite(white, {2, -2, 0}, 2, Color::White.WithAlpha(0.5f));
    EXPECT_THAT(At(-2, -2), Shows(Slate));
    EXPECT_THAT(At(-2, 2), Shows(Amber));
    EXPECT_THAT(At(2, 2), Shows(Amber));
    // Half white over black is 0.5 in linear light, which is 0.735 once encoded for the screen.
    // Blending the encoded values would give 0.5.
    EXPECT_THAT(At(2, -2), Shows(Color::White * 0.735f));
}

TEST_P(Drawing, TexturesAndMeshesFollowTheirChangesAndAreFreedWhenGone) {
    const TextureRef corners = Texture::Create("Corners", {2, 2}, std::vector(4, Color32::From(Blue)));
    SpriteRenderer& sprite = AddSprite(corners, {}, 8);
    EXPECT_THAT(At(-3, 3), Shows(Blue));
    // The second row of the texture is the upper one on the screen, so this texel shows at the top
    // left until the sprite is flipped.
    corners->Write({0, 1}, {1, 1}, std::vector{Color32::From(Red)});
    EXPECT_THAT(At(-3, 3), Shows(Red));
    sprite.SetFlipX(true);
    EXPECT_THAT(At(3, 3), Shows(Red));
    EXPECT_THAT(At(3, -3), Shows(Blue));

    // The edit below goes to a copy and not to the mesh that Mesh::Quad hands out.
    const MeshRef patch = Mesh::Quad()->Copy();
    Place(Back, Vec3(1)).Add<MeshRenderer>(patch, Material::Plain("Shaders/Sprite"));
    EXPECT_THAT(At(0, 0), Shows(Color::White));
    std::vector<Vertex> vertices = patch->Vertices();
    for (Vertex& vertex : vertices) vertex.color = Color32::From(Green);
    patch->SetVertices(vertices);
    EXPECT_THAT(At(0, 0), Shows(Green));

    const int held = graphics.LastFrame().textures;
    // The test keeps no reference to this texture, so once the sprite is gone nothing here holds
    // it and the count has to fall back.
    SceneObject& passing = AddSprite(Texture::Create("Passing", {1, 1}, {Color32()}), {}, 1).Object();
    graphics.DrawFrame();
    EXPECT_EQ(graphics.LastFrame().textures, held + 1);
    passing.Destroy();
    RunFrame();
    graphics.DrawFrame();
    EXPECT_EQ(graphics.LastFrame().textures, held);
}

TEST_P(Drawing, IntakeMaskHidesOnlyTheBagsOfItsOwnLane) {
    RenderSettings::Current().ambientSky = Color::White;
    for (const float laneBit : {2.0f, 4.0f}) {
        const MaterialRef bag = Packaged("HybridReceivingBag");
        bag->Set("_LaneBit", laneBit);
        // Bit 2 puts its bag at x = -2 and bit 4 at x = 2.
        AddBox({(laneBit - 3) * 2, 0, 0}, {2, 6, 1}, bag);
    }
    // The mask stands in front of the upper half of both bags but carries bit 4, so it may cut
    // away only the right one, down to the black background.
    Place({0, 2, -5}, {8, 4, 1})
        .Add<MeshRenderer>(Mesh::Quad(), Packaged("HybridIntakeMask"))
        .Overrides()
        .Set("_LaneBit", 4.0f);
    EXPECT_THAT(At(2, 2), Shows(Color::Black));
    EXPECT_GT(At(2, -2).g, 150);
    EXPECT_GT(At(-2, 2).g, 150);
}

TEST_P(Drawing, ArtworkLiesOnItsPlaneAndNotWhereItsSpriteIs) {
    const MaterialRef artwork = Packaged("HybridArtwork");
    // The plane runs through the origin as z = y. At y = -2 the artwork is at depth -2, in front
    // of the blue sprite at 0; at y = 2 it is behind it.
    artwork->Set("_HybridPlane", Vec4(Normalized(Up + Back), 0)); // nearer than the origin below it, farther above
    artwork->Set("_HybridForward", Vec4(Forward, 0));
    AddSprite(white, Forward * 9.0f, 8, Red).SetMaterial(artwork);
    // Drawn after the artwork, so where red still shows it was depth that decided and not the
    // order of drawing.
    AddSprite(white, {}, 8, Blue).SetSortingOrder(1);
    EXPECT_THAT(At(0, -2), Shows(Red));
    EXPECT_THAT(At(0, 2), Shows(Blue));
}

TEST_P(Drawing, ContourRingsABagWithoutCoveringIt) {
    const MeshRef rounded = Model::Load("Prototype3D/Models/SuitcaseWide")->Meshes().front()->ShadowProxy();
    const MaterialRef contour = Packaged("DepthContour");
    contour->Set("_Width", 125.0f);
    contour->Set("_Color", Red);
    for (const MaterialRef& material : {Material::Plain("Shaders/Lit"), Packaged("SoftContourMask"), contour})
        Place({}, Vec3(6)).Add<MeshRenderer>(rounded, material);
    EXPECT_LT(At(0, 0).r, 80);
    // Reads 0.3 outside the mesh's scaled edge, where only the ring can be.
    EXPECT_GT(At(rounded->LocalBounds().Max().x * 6 + 0.3f, 0).r, 150);
}

TEST_P(Drawing, ShadowFollowsItsCasterAndIsNotRedrawnWhileAllRests) {
    AddLight(Euler(0, 45, 0), {.softShadows = true});
    AddBox({0, 0, 0.5f}, {8, 8, 1});
    // The light goes right and forward in equal parts. From 3 units in front of the wall the
    // shadow therefore moves 3 to the right, from x = -2 to x = 1.
    SceneObject& caster = AddBox({-2, 0, -3}, Vec3(1)).Object();
    EXPECT_LT(At(1, 0).g + 80, At(1, 3).g);

    // Taken from the second of two readings with nothing moved between them. Moving the caster
    // must then cost extra draw calls for the shadow.
    const int resting = graphics.LastFrame().drawCalls;
    caster.SetPosition({-2, 3, -3});
    graphics.DrawFrame();
    EXPECT_GT(graphics.LastFrame().drawCalls, resting);
    EXPECT_LT(At(1, 3).g + 80, At(1, 0).g);

    camera.Settings().rendersShadows = false;
    // With shadows off, the lit wall has to be the same colour in both places.
    EXPECT_EQ(At(1, 3), At(1, 0));
}

TEST_P(Drawing, DepthOcclusionDarkensGapsAndNothingElse) {
    RenderSettings::Current().ambientSky = {0.7f, 0.7f, 0.7f};
    AddBox({0, 0, 0.5f}, {8, 8, 1});
    // The boxes leave a slit 0.2 wide around x = 0, with the wall at its bottom.
    for (const float x : {-1.1f, 1.1f}) AddBox({x, 0, -1}, Vec3(2));
    const Color32 gap = At(0, 0), top = At(1, 0), open = At(0, 3);
    // The same three points are read again through the second renderer: only the slit may darken,
    // while the box's front and the open wall stay within 3 levels.
    camera.Settings().rendererIndex = 1;
    EXPECT_LT(At(0, 0).g + 40, gap.g);
    EXPECT_NEAR(At(1, 0).g, top.g, 3);
    EXPECT_NEAR(At(0, 3).g, open.g, 3);
}

TEST_P(Drawing, BoxesOfManyColoursAreOneDrawCall) {
    RenderSettings::Current().ambientSky = Color::White;
    for (int i = 0; i < 8; ++i) {
        const MaterialRef own = Material::Create(Shader::StandardLit());
        own->Set("_BaseColor", i % 2 == 0 ? Red : Blue);
        AddBox({static_cast<float>(i) - 3.5f, 0, 0}, Vec3(1), own);
    }
    // The fifth box is centred on 0.5 and red, the sixth on 1.5 and blue: sharing one draw call
    // must not mix up their colours.
    EXPECT_GT(At(0.5f, 0).r, At(0.5f, 0).b + 150);
    EXPECT_GT(At(1.5f, 0).b, At(1.5f, 0).r + 150);
    EXPECT_EQ(graphics.LastFrame().drawCalls, 1);
    EXPECT_EQ(graphics.LastFrame().triangles, 8 * 12);
}

TEST_P(Drawing, StageOnItsOwnLayerReachesTheScreenThroughATexture) {
    constexpr int StageLayer = 30;
    const TextureRef stage = Texture::CreateTarget("Stage", {32, 32});
    Place({100, 0, -10}, Vec3(1))
        .Add<Camera>(CameraSettings{
            .halfHeight = 4, .background = Color::Clear, .layerMask = 1U << StageLayer, .target = stage});
    AddLight({}, {.color = Red, .layerMask = 1U << StageLayer});
    AddBox({100, 2, 0}, Vec3(2)).Object().SetLayer(StageLayer);
    // Stands in the stage camera's view but not on its layer, so the blue background must show
    // through the texture there.
    AddBox({100, -2, 0}, Vec3(2));
    // Seen past the clear part of the stage, this box must stay dark, since the red light reaches
    // only the stage's layer.
    AddBox({3, 0, 2}, Vec3(1));
    AddSprite(stage, {}, 8);
    camera.Settings().background = Blue;

    std::vector<std::size_t> groups;
    const Subscription listening =
        RenderSettings::BeginRendering().Subscribe([&](auto cameras) { groups.push_back(cameras.size()); });
    EXPECT_GT(At(0, 2).r, 200);
    // The event comes once for each camera with that camera alone. Checked after a single reading,
    // because every further frame adds two more entries.
    EXPECT_THAT(groups, testing::ElementsAre(1, 1));
    EXPECT_THAT(At(0, -2), Shows(Blue));
    EXPECT_LT(At(3, 0).r, 80);
}

TEST_P(Drawing, OverlayIsDrawnWithOrWithoutACamera) {
    SceneObject::Create("Overlay").Add<ClippedOverlay>();
    // Close to the camera and with a high sorting order, yet the overlay must still cover it.
    AddSprite(white, Back * 9.0f, 8, Red).SetSortingOrder(30000);
    EXPECT_THAT(At(-2, -2), Shows(Green));
    EXPECT_THAT(At(-2, 2), Shows(Red));
    camera.SetEnabled(false);
    EXPECT_THAT(At(-2, -2), Shows(Green));
    // Without a camera the rest of the screen is black, with nothing left of the frame before.
    EXPECT_THAT(At(-2, 2), Shows(Color::Black));
}

class FullQuality : public Drawing {};
INSTANTIATE_TEST_SUITE_P(, FullQuality, testing::Values(Graphics::Quality::Full));

TEST_P(FullQuality, EdgesAreSmooth) {
    AddSprite(white, {}, 4).Object().SetRotation(Euler(0, 0, 20));
    graphics.DrawFrame();
    // White on black gives only 0 or 255 unless edge pixels are partly covered. The turned
    // square's outline is about 128 pixels long, so more than 64 in-between values can be
    // expected.
    EXPECT_GT(std::ranges::count_if(graphics.ReadScreen(), [](Color32 pixel) { return pixel.g > 0 && pixel.g < 255; }),
              Side);
}

TEST_P(Drawing, EveryPackagedShaderCompilesAndABrokenOneIsLoggedOnce) {
    AddResource("Extra/Broken.glsl", "//! name Test/Broken\nnonsense");
    // Starts at -1 to leave out the broken shader, which is listed with the others but must add no
    // draw call.
    int sound = -1;
    for (const std::string& path : Resources::ListAll(".glsl")) {
        const MaterialRef material = Material::Create(Shader::Load(path));
        if (const auto effect = material->GetShader()->Source().effect) material->Set(*effect, 1.0f);
        Place({}, Vec3(1)).Add<MeshRenderer>(Mesh::Quad(), material);
        ++sound;
    }
    graphics.DrawFrame();
    // The second frame meets the broken shader again and must not log it a second time.
    graphics.DrawFrame();
    EXPECT_EQ(graphics.LastFrame().drawCalls, sound);
    EXPECT_THAT(Logs().Take(LogLevel::Error), testing::ElementsAre(testing::HasSubstr("Test/Broken")));
}

} // namespace

} // namespace ostravel
