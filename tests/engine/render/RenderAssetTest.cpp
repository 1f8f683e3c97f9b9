/*
 * Loads sprites, textures, models, materials, shaders and a render pipeline by resource path and
 * checks what comes back. The inputs are packaged assets, files that a test first adds under a
 * path of its own, or damaged copies made from packaged bytes. A damaged file has to give an empty
 * result and one logged error, which the test then takes from the log. Free helpers build a
 * minimal binary model and measure how a mesh is wound.
 */
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MipLevels.h"
#include "engine/render/Model.h"
#include "engine/render/Png.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Shader.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/storage/FileSystem.h"
#include "engine/storage/Resources.h"
#include "support/EngineTest.h"

namespace ostravel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

constexpr const char* BagModels[] = {"SuitcaseClassic", "SuitcaseWide", "TravelDuffel_v1", "TravelBackpack_v1"};

class RenderAssets : public EngineTest {
protected:
    static std::string BytesOf(std::string_view path) {
        return FileSystem::Disk().Read(Resources::Locate(path, {".png", ".jpg", ".glb"}).value());
    }
};

/// Positive when the triangles wind clockwise as seen from outside.
float EnclosedVolume(const Mesh& mesh) {
    // Each triangle spans a tetrahedron with the origin, and a sixth of the triple product is its
    // signed volume. Over a closed mesh the shares outside the surface cancel, so the sum does not
    // depend on where the origin lies.
    float volume = 0;
    for (const Mesh::Indices& part : mesh.Parts()) {
        const auto corner = [&](std::size_t i) { return mesh.Vertices()[part[i]].position; };
        for (std::size_t i = 0; i < part.size(); i += 3)
            volume += Dot(corner(i), Cross(corner(i + 1), corner(i + 2))) / 6;
    }
    return volume;
}

TEST_F(RenderAssets, PackagedSpriteFollowsItsImportFile) {
    AddPicture("Art/Sign", {40, 10});
    AddResource("Art/Sign.import.json", R"({"pixelsPerUnit": 20, "wrap": "repeat"})");
    const SpriteRef sprite = Sprite::Load("Art/Sign");
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->Name(), "Sign");
    // 40 by 10 pixels at 20 to the unit make 2 by 0.5 units, centred on the origin: -1 to 1
    // across, -0.25 to 0.25 up.
    EXPECT_EQ(sprite->LocalBounds().Min(), Vec3(-1, -0.25f, 0));
    EXPECT_EQ(sprite->LocalBounds().Max(), Vec3(1, 0.25f, 0));
    EXPECT_TRUE(sprite->GetTexture()->Options().repeat);
    EXPECT_EQ(sprite->GetTexture(), Texture::Load("Art/Sign"));
    EXPECT_FALSE(Sprite::Load("Art/Nothing"));
}

TEST_F(RenderAssets, PictureRowsStartAtTheBottom) {
    // Two grey pixels, one above the other: white on top of black.
    using namespace std::string_view_literals;
    // The sv suffix carries the literal's full length; taken as a plain C string, the picture
    // would end at its first zero byte.
    AddResource(
        "Art/Column.png",
        "\x89PNG\r\n\x1a\n\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x01\x00\x00\x00\x02\x08\x00\x00\x00\x00\xbc\xea\xe9\xfb\x00\x00\x00\x0c\x49\x44\x41\x54\x78\x9c\x63\xf8\xcf\xc0\x00\x00\x03\x01\x01\x00\xc9\xfe\x92\xef\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82"sv);
    const std::vector<Color32> upwards{{0, 0, 0}, {255, 255, 255}};
    EXPECT_EQ(Texture::Load("Art/Column")->ReadPixels(), upwards);

    // The encoder takes rows bottom first too, so writing and loading again must give the same
    // order back.
    AddResource("Art/Saved.png", EncodePng({1, 2}, upwards));
    EXPECT_EQ(Texture::Load("Art/Saved")->ReadPixels(), upwards);
}

/// A binary model of nothing but its description.
std::string ModelDescribedBy(std::string json) {
    // Chunks of a binary glTF end on a multiple of four bytes, and JSON may be padded with spaces:
    // 5 bytes become 8.
    json.resize((json.size() + 3) / 4 * 4, ' ');
    const auto word = [](std::uint32_t value) { return std::string(reinterpret_cast<const char*>(&value), 4); };
    // The total length counts 12 bytes of file header and 8 of chunk header before the JSON, hence
    // 20. The format is little-endian and word() copies the number as it lies in memory, so the
    // host must be little-endian as well.
    return "glTF" + word(2) + word(20 + json.size()) + word(json.size()) + "JSON" + json;
}

TEST_F(RenderAssets, DamagedFilesAreLoggedAndCountAsMissing) {
    const auto halved = [](const std::string& bytes) { return bytes.substr(0, bytes.size() / 2); };
    std::string garbled = BytesOf("UI03/Tollsand");
    // One flipped bit leaves the length as it was, so this case differs from the cut files below.
    garbled[garbled.size() / 2] ^= 1;
    AddResource("Bad/Garbled.png", garbled);
    AddResource("Bad/Cut.png", halved(BytesOf("UI03/Tollsand")));
    AddResource("Bad/CutPhoto.jpg", halved(BytesOf("Atmospheres/Tokyo/Game")));
    AddResource("Bad/Empty.png", "");
    AddResource("Bad/Bag.glb", halved(BytesOf("Prototype3D/Models/SuitcaseWide")));
    AddResource("Bad/Material.json", R"({"shader": "No/Such"})");
    AddResource("Bad/Pipeline.json", R"({"samples": 4)");
    // The brackets all close, so this is well-formed JSON and only its depth can make the load
    // fail.
    AddResource("Bad/Deep.glb", ModelDescribedBy(R"({"asset":{"version":"2.0","extras":)" + std::string(100'000, '[') +
                                                 std::string(100'000, ']') + "}}"));

    for (const char* path : {"Bad/Garbled", "Bad/Cut", "Bad/CutPhoto", "Bad/Empty"})
        EXPECT_FALSE(Sprite::Load(path)) << path;
    for (const char* path : {"Bad/Bag", "Bad/Deep"}) EXPECT_FALSE(Model::Load(path)) << path;
    EXPECT_FALSE(Material::Load("Bad/Material"));
    EXPECT_FALSE(RenderPipeline::Load("Bad/Pipeline"));
    // One error for each of the eight files added above, neither repeated nor swallowed.
    EXPECT_THAT(Logs().Take(LogLevel::Error), SizeIs(8));
}

TEST_F(RenderAssets, WritingChangesOnlyItsRegion) {
    constexpr Color32 White{}, Ink{1, 2, 3};
    const TextureRef texture = Texture::Create("Page", {3, 2}, std::vector<Color32>(6));
    const std::vector<Color32> region{Ink, Ink};
    texture->Write({1, 1}, {2, 1}, region);
    // Pixels run row by row from the bottom: in a page 3 wide, (1, 1) is index 1 * 3 + 1 = 4, and
    // the second ink lands on 5.
    EXPECT_THAT(texture->ReadPixels(), ElementsAre(White, White, White, White, Ink, Ink));
    // Starting at x = 2 with a width of 2 would reach column 4 of a page that has 3.
    EXPECT_THROW(texture->Write({2, 1}, {2, 1}, region), InvalidOperation);
    // This region fits the page but needs four pixels, and only two are given.
    EXPECT_THROW(texture->Write({0, 0}, {2, 2}, region), InvalidOperation);
}

TEST(MipLevels, HalveAnyShapeDownToOnePixelWithoutADarkFringe) {
    constexpr Color32 Amber{250, 160, 40}, Nothing{0, 0, 0, 0};
    // Colour is weighted by alpha, so the clear pixel adds no black: the amber stays 250, 160, 40
    // and only alpha halves, 127.5 rounding to 128. A plain average would give the dark 125, 80,
    // 20.
    EXPECT_THAT(MakeLevels({Amber, Nothing}, {1, 2}, true).back(), ElementsAre(Color32{250, 160, 40, 128}));
    // Odd sides round down and stop at one: 7 by 3, then 3 by 1, then 1 by 1, which is 21, 3 and 1
    // pixels.
    EXPECT_THAT(MakeLevels(std::vector(7 * 3, Amber), {7, 3}, true),
                ElementsAre(SizeIs(21), ElementsAre(Amber, Amber, Amber), ElementsAre(Amber)));
}

TEST_F(RenderAssets, MaterialStartsFromItsShaderAndACopyGoesItsOwnWay) {
    AddResource("Extra/Glow.glsl",
                "//! name Test/Glow\n//! queue 3010\n//! float _Width 4\n//! color _Color 0.5 0 0 1\n");
    // The lookup goes by the name declared inside the file, not by its path under Extra.
    const MaterialRef material = Material::Create(Shader::Find("Test/Glow"));
    EXPECT_EQ(material->RenderQueue(), 3010);
    EXPECT_EQ(material->GetColor("_Color"), (Color{0.5f, 0, 0, 1}));

    const MaterialRef copy = material->Copy();
    copy->Set("_Width", 10.0f);
    EXPECT_EQ(material->GetFloat("_Width"), 4);
    material->CopyValuesFrom(*copy);
    EXPECT_EQ(material->GetFloat("_Width"), 10);
}

TEST_F(RenderAssets, MistakesInAShaderFileAreNamed) {
    const std::pair<std::string, std::string> mistakes[] = {
        {"blend sometimes", "sometimes"}, {"queue 3k", "3k"},          {"sparkle on", "sparkle"},
        {"include No/Such", "No/Such"},   {"stencil mark", "stencil"}, {"effect _Undeclared", "effect"}};
    int number = 0;
    for (const auto& [line, word] : mistakes) {
        const std::string path = "Extra/Bad" + std::to_string(++number);
        AddResource(path + ".glsl", "//! name Test/Bad\n//! " + line);
        EXPECT_FALSE(Shader::Load(path)) << line;
        // Exactly one error, containing the offending value or the directive itself.
        EXPECT_THAT(Logs().Take(LogLevel::Error), ElementsAre(HasSubstr(word)));
    }
}

TEST_F(RenderAssets, EachBagIsOneRendererWithNamedSlotsAndACoarseShadow) {
    for (const std::string name : BagModels) {
        SCOPED_TRACE(name);
        const ModelRef model = Model::Load("Prototype3D/Models/" + name);
        const auto renderers = model->Instantiate(SceneObject::Create("Bag")).GetAllInTree<MeshRenderer>();
        ASSERT_THAT(renderers, SizeIs(1));
        const Mesh& mesh = *renderers[0]->GetMesh();
        EXPECT_THAT(renderers[0]->Materials(), SizeIs(mesh.Parts().size()));
        EXPECT_TRUE(std::ranges::any_of(renderers[0]->Materials(),
                                        [](const auto& slot) { return slot->Name().starts_with("Shell"); }));
        EXPECT_GT(EnclosedVolume(mesh), 0);
        ASSERT_TRUE(mesh.ShadowProxy());
        // The proxy must have fewer than a quarter of the vertices: for a mesh of 1000, 249 pass
        // and 250 do not.
        EXPECT_LT(mesh.ShadowProxy()->Vertices().size() * 4, mesh.Vertices().size());
    }
}

TEST_F(RenderAssets, BuiltInMeshesFaceOutwards) {
    EXPECT_FLOAT_EQ(EnclosedVolume(*Mesh::Cube()), 1);
    for (const auto& [shared, facing] : {std::pair(Mesh::Quad(), Back), std::pair(Mesh::Plane(), Up)}) {
        const MeshRef mesh = shared->Copy();
        // Flat meshes enclose no volume, so their facing is read from recalculated normals, on a
        // copy because the built-in mesh is shared.
        mesh->RecalculateNormals();
        for (const Vertex& vertex : mesh->Vertices()) EXPECT_EQ(vertex.normal, facing);
    }
}

} // namespace

} // namespace ostravel
