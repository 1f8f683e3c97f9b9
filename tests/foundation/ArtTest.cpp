/*
 * Checks the art made at run time and the art loaded from packages. Shapes are tested by reading
 * single pixels, by asking point tests about fractions of the platform, and by comparing sprite
 * references to see what the cache shares. Library tests add small pictures under the paths that
 * the loaders ask for and then look at the names, rectangles or materials that come back. Both
 * sides keep results in static caches, so a test that needs a new object resets the cache first.
 * The palette tests need no engine.
 */
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/Resources.h"
#include "foundation/art/ProductionArtSpriteLibrary.h"
#include "foundation/art/RidazorPalette.h"
#include "foundation/art/RuntimeShapeFactory.h"
#include "support/EngineTest.h"

namespace ostravel {
namespace {

using Shapes = RuntimeShapeFactory;
using Library = ProductionArtSpriteLibrary;
using BakedShapes = EngineTest;

TEST_F(BakedShapes, AreAntiAliasedAndTheRightWayUp) {
    struct Probe {
        SpriteRef shape;
        Vec2i pixel;
        int alpha;
    };
    // Pixel rows count from the bottom. The shape rounded only at its bottom shows this: it is
    // empty near the low corner {2, 2} and full near the high one {2, 61}, so a picture baked
    // upside down would swap the two. An alpha of 128 marks an edge pixel that is half covered.
    const Probe probes[] = {
        {Shapes::Circle(), {32, 32}, 255},
        {Shapes::Circle(), {0, 32}, 128},
        {Shapes::Circle(), {0, 0}, 0},
        {Shapes::SoftCircle(), {32, 32}, 148},
        {Shapes::RoundedRectangle(0.3f), {2, 61}, 0},
        {Shapes::RoundedRectangle(0.3f), {0, 32}, 255},
        {Shapes::BottomRoundedRectangle(0.3f), {2, 61}, 255},
        {Shapes::BottomRoundedRectangle(0.3f), {2, 2}, 0},
        {Shapes::Capsule(), {1, 32}, 255},
        {Shapes::Capsule(), {32, 12}, 0},
        {Shapes::Diamond(), {14, 14}, 0},
        {Shapes::Diamond(), {18, 18}, 255},
        {Shapes::DeepPlatformBody(), {64, 8}, 255},
        {Shapes::DeepPlatformBody(), {64, 119}, 0},
        {Shapes::DeepPlatformOuterEdge(), {64, 6}, 255},
        {Shapes::DeepPlatformOuterEdge(), {64, 64}, 0},
        {Shapes::DeepPlatformRubberRim(), {64, 94}, 255},
        {Shapes::DeepPlatformFrontWall(), {64, 8}, 255},
        {Shapes::DeepPlatformFrontWall(), {64, 100}, 0},
        {Shapes::DeepPlatformFrontLip(), {64, 12}, 255},
        {Shapes::DeepPlatformRearLip(), {64, 92}, 255},
        {Shapes::DeepPlatformBasinHighlight(), {47, 79}, 183},
        {Shapes::DeepPlatformFrontSheen(), {64, 64}, 0},
    };
    for (const auto& [shape, pixel, alpha] : probes) {
        const Texture& texture = *shape->GetTexture();
        // Pixels lie row by row, so {2, 61} is element 61 * width + 2. The width comes from the
        // texture because the shapes differ in size.
        EXPECT_EQ(texture.ReadPixels()[pixel.y * texture.Width() + pixel.x].a, alpha)
            << shape->Name() << " at " << ToString(Vec2(pixel), 0);
        // A sprite measures one unit each way whatever its texture's size, so callers can use a
        // scale as a size.
        EXPECT_EQ(Vec2(shape->LocalBounds().Size()), Vec2(1));
    }
}

TEST_F(BakedShapes, ThePlatformsPointTestsFollowItsEllipses) {
    using Test = bool (*)(float, float);
    struct Probe {
        Test test;
        Vec2 point;
        bool inside;
    };
    constexpr Test FrontWall = Shapes::IsDeepPlatformFrontWallPoint;
    constexpr Test Basin = Shapes::IsDeepPlatformBasinPoint;
    constexpr Test Envelope = Shapes::IsDeepPlatformLuggageEnvelopePoint;
    // Depths are distances from the centre line at 0.5. The point at 0.08 is 0.42 deep, past the
    // opening's 0.405 but within the body's 0.46, so it is wall; 0.03 is 0.47 deep and outside.
    // The envelope ends between 0.45 and 0.46 to the side, between 0.38 and 0.39 at the front and
    // between 0.345 and 0.355 at the back.
    const Probe probes[] = {
        {FrontWall, {0.5f, 0.08f}, true},   // below the opening, which is 0.405 deep
        {FrontWall, {0.5f, 0.03f}, false},  // below the body, which is 0.46 deep
        {FrontWall, {0.5f, 0.2f}, false},   // in the opening
        {FrontWall, {0.98f, 0.5f}, true},   // on the centre line, in the body beside the opening
        {FrontWall, {0.98f, 0.51f}, false}, // never behind it
        {Basin, {0.5f, 0.715f}, true},      // 0.22 deep at the back
        {Basin, {0.5f, 0.725f}, false},     {Basin, {0.5f, 0.11f}, true}, // 0.397 at the front
        {Envelope, {0.95f, 0.5f}, true},    {Envelope, {0.96f, 0.5f}, false}, {Envelope, {0.5f, 0.12f}, true},
        {Envelope, {0.5f, 0.11f}, false},   {Envelope, {0.5f, 0.845f}, true}, {Envelope, {0.5f, 0.855f}, false},
    };
    for (const auto& [test, point, inside] : probes) EXPECT_EQ(test(point.x, point.y), inside) << ToString(point);
}

TEST_F(BakedShapes, AreSharedUntilTheCacheIsReset) {
    const SpriteRef first = Shapes::RoundedRectangle(0.2f);
    // The cache tells radii apart by 0.01 but not by 0.001, so nearly equal requests share one
    // baked sprite.
    EXPECT_EQ(Shapes::RoundedRectangle(0.201f), first);
    EXPECT_NE(Shapes::RoundedRectangle(0.21f), first);
    Shapes::ResetCache();
    EXPECT_NE(Shapes::RoundedRectangle(0.2f), first);
}

TEST_F(BakedShapes, MarkerDotsFormACentredRow) {
    SceneObject& row = SceneObject::Create("Row");
    Shapes::AddMarkerDots(row, BagColorId::Red, {10, 0}, 2, 1, 0, Color::White);
    std::vector<float> xs;
    for (const SceneObject* dot : row.Children()) xs.push_back(dot->Position().x);
    // Four dots 2 apart around 10 have the offsets -3, -1, 1 and 3, so no dot stands on the centre
    // itself.
    EXPECT_THAT(xs, testing::ElementsAre(7, 9, 11, 13));
}

TEST_F(BakedShapes, AWorldSpriteIgnoresItsParentsPose) {
    SceneObject& parent = SceneObject::Create("Parent");
    parent.SetPose({5, 5, 5}, Euler(0, 0, 40));
    const Bounds bounds =
        Shapes::AddWorldSprite(parent, "Bar", Shapes::Capsule(), Color::White, {1, 2, 0}, {4, 2}, 0, 90).WorldBounds();
    // A size of 4 by 2 turned by 90 degrees is 2 wide and 4 high. Around (1, 2) its upper corner
    // is (1 + 1, 2 + 2) = (2, 4); the parent's shift of 5 or its turn of 40 degrees would move it
    // far beyond the tolerance.
    EXPECT_LT(Distance(bounds.Max(), Vec3(2, 4, 0)), 1e-4f);
}

class ArtLibrary : public EngineTest {
protected:
    // Drops what earlier tests left in the static cache, so that each test's loads see the
    // pictures it has added itself.
    ArtLibrary() { Library::ResetRuntimeSprites(); }
};

TEST_F(ArtLibrary, TheFourthLaneIsPurpleInTheNewArtAndRedInTheOld) {
    AddPicture("ProductionArt/V2/Conveyors/QXR_ConveyorAssembly_Red_v2", {2, 2});
    // Red names the fourth lane. The newer loader turns it into a purple file, while the older
    // assembly is still found under its red name. The loader's V9 is not the version of the file,
    // which here is v10.
    EXPECT_EQ(Library::LoadConveyorReceiverV9(BagColorId::Red)->Name(), "QXR_ConveyorReceiver_Purple_v10");
    EXPECT_TRUE(Library::LoadConveyorAssembly(BagColorId::Red, true));
    EXPECT_FALSE(Library::LoadConveyorAssembly(BagColorId::Blue, false));
}

TEST_F(ArtLibrary, OlderGenerationsAreFoundWhereTheyArePackaged) {
    using Loader = SpriteRef (*)();
    // Each path has to match what its loader asks for, letter for letter. The first generation
    // lies directly under ProductionArt, the later ones in folders of their own.
    const std::pair<Loader, const char*> loaders[] = {
        {Library::LoadConveyorReceiverV4, "ProductionArt/V4/Conveyors/QXR_ConveyorReceiver_Common_v4"},
        {Library::LoadConveyorSpanFrameV4, "ProductionArt/V4/Conveyors/QXR_ConveyorSpanFrame_Common_v4"},
        {Library::LoadConveyorBeltSurfaceV4, "ProductionArt/V4/Conveyors/QXR_ConveyorBeltSurface_Common_v4"},
        {Library::LoadConveyorLowerTurnV4, "ProductionArt/V4/Conveyors/QXR_ConveyorLowerTurn_Common_v4"},
        {Library::LoadYellowRepairBridge, "ProductionArt/V2/Conveyors/QXR_ConveyorBridge_Yellow_Repaired_v2"},
        {Library::LoadPlatformDockConnector, "ProductionArt/V3/Integration/QXR_PlatformDockConnector_Neutral_v3"},
        {Library::LoadPlatformShoulderLeft, "ProductionArt/V3/Integration/QXR_PlatformShoulder_Left_v3"},
        {Library::LoadToolboxServicePad, "ProductionArt/V3/Integration/QXR_ToolboxServicePad_v3"},
        {Library::LoadBelt, "ProductionArt/Conveyors/ConveyorBeltSegment_Neutral_v1"},
        {Library::LoadReceiver, "ProductionArt/Conveyors/ConveyorReceiver_Neutral_v1"},
        {Library::LoadDock, "ProductionArt/Conveyors/ConveyorDock_Neutral_v1"},
    };
    for (const auto& [load, path] : loaders) AddPicture(path, {2, 2});
    for (const auto& [load, path] : loaders) EXPECT_TRUE(load()) << path;
    EXPECT_EQ(Library::LoadConveyorLowerTurnV9(BagColorId::Green)->Name(), "QXR_ConveyorLowerTurn_Green_v9");
    EXPECT_EQ(Library::LoadConveyorSpanFrameV9(BagColorId::Red)->Name(), "QXR_ConveyorSpanFrameExtended_Purple_v10");
}

TEST_F(ArtLibrary, TheBeltMaterialIsOneCopyAndFallsBackToItsShader) {
    constexpr auto Packaged = "Prototype3D/Rendering/GameFeelMovingBelt_v1";
    const MaterialRef first = Library::LoadV9BeltMaterial();
    ASSERT_TRUE(first);
    EXPECT_EQ(Library::LoadV9BeltMaterial(), first);
    // The library hands out its own copy, so changing it leaves the packaged material as it was.
    EXPECT_NE(Material::Load(Packaged), first);

    // Without the reset the next load would return the cached copy and never notice that the
    // packaged material is hidden.
    Library::ResetRuntimeSprites();
    Resources::Hide(Packaged);
    const MaterialRef second = Library::LoadV9BeltMaterial();
    ASSERT_TRUE(second);
    EXPECT_NE(second, first);
    EXPECT_EQ(second->GetShader(), first->GetShader());
}

TEST_F(ArtLibrary, SectionsAreCutFromTheSpritesOwnRectangle) {
    AddPicture("Sheet", {40, 200});
    // The end of 2 is cut to 1, so the section covers rows 100 to 200 of the sheet.
    const SpriteRef upper = Library::CreateVerticalSection(Sprite::Load("Sheet"), 0.5f, 2, {}, "Upper");
    // Fractions count within the given sprite, not its texture: 0.25 to 0.75 of 100 rows starting
    // at row 100 is 125 to 175, hence a height of 50. The full-texture sprite goes the other way
    // and forgets the section.
    EXPECT_EQ(Library::CreateVerticalSection(upper, 0.25f, 0.75f, {}, "Band")->PixelRect(), (Rect{0, 125, 40, 50}));
    EXPECT_EQ(Library::CreateFullTextureSprite(upper, "Whole")->PixelRect(), (Rect{0, 0, 40, 200}));
    EXPECT_FALSE(Library::CreateVerticalSection(upper, 0.6f, 0.4f, {}, "Crossed"));
    EXPECT_FALSE(Library::CreateVerticalSection(nullptr, 0, 1, {}, "Nothing"));
}

TEST_F(ArtLibrary, AMissingSpriteAddsNothing) {
    SceneObject& parent = SceneObject::Create("Parent");
    // No picture has been added for the dock, so the loader yields nothing. The call must then
    // return nothing and leave no empty child behind.
    EXPECT_FALSE(Library::AddScaledSprite(&parent, "Dock", Library::LoadDock(), {}, {1, 1}, 0));
    EXPECT_THAT(parent.Children(), testing::IsEmpty());
}

TEST(Palette, ReadsHexAndRejectsAnythingElse) {
    EXPECT_EQ(Color32::From(RidazorPalette::Hex("3E8FF2")), (Color32{0x3E, 0x8F, 0xF2, 0xFF}));
    EXPECT_EQ(Color32::From(RidazorPalette::Hex("3e8ff280")), (Color32{0x3E, 0x8F, 0xF2, 0x80}));
    EXPECT_EQ(RidazorPalette::Hex("F80"), RidazorPalette::Hex("FF8800"));
    // A leading hash is not stripped, and a wrong length or a letter beyond F spoils the whole
    // text. The result is the clear colour, not an exception.
    for (const char* text : {"", "12345", "12345G", "#123456", "123456789"})
        EXPECT_EQ(RidazorPalette::Hex(text), Color::Clear) << text;
}

TEST(Palette, RedIsPurpleAndShadesAreClamped) {
    EXPECT_EQ(Color32::From(RidazorPalette::ForBag(BagColorId::Red)), (Color32{0xDD, 0x45, 0xF5, 0xFF}));
    EXPECT_EQ(RidazorPalette::ForBag(static_cast<BagColorId>(-1)), Color::White);

    const Color faint{0.5f, 0.25f, 1, 0.5f};
    // Amounts are held between 0 and 1, so 2 gives the darkest shade and -1 the colour unchanged.
    // Darkening keeps the alpha of 0.5, whereas full lightening ends in opaque white.
    EXPECT_EQ(RidazorPalette::Darken(faint, 2), (Color{0.03f, 0.04f, 0.07f, 0.5f}));
    EXPECT_EQ(RidazorPalette::Darken(faint, -1), faint);
    EXPECT_EQ(RidazorPalette::Lighten(faint, 2), Color::White);
}

} // namespace

} // namespace ostravel
