/*
 * Puts a mask at the mouth of a lane's receiver and gives one bag materials to match, until the
 * destructor undoes both. The intake mask and its bag carry the same lane bit, while the depth
 * quad is paired with copies of the bag's materials that have a late render queue. The bag's
 * former materials are kept in the order of its renderers.
 */
#include "pilot/belts/ReceiverMask.h"

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "pilot/stage/PilotStage.h"

namespace ostravel {
namespace {

constexpr float MaskDepth = 5; // from the camera
constexpr float Width = 2.1f;
constexpr float Height = 4;

// Colour number 0 gives 1 and number 3 gives 8. Mask and bag both take their value from here, so
// the two cannot differ.
float LaneBit(BagColorId color) {
    return static_cast<float>(1 << static_cast<int>(color));
}

MeshRenderer& BuildIntake(SceneObject& parent, BagColorId color) {
    constexpr float Side = Width / 2;
    // The origin is in the middle of the lower edge, so the mesh rises from wherever it is placed.
    const MeshRef mesh =
        Mesh::Create("V9 intake aperture clip",
                     {{{-Side, 0, 0}}, {{Side, 0, 0}}, {{-Side, Height, 0}}, {{Side, Height, 0}}}, {0, 2, 1, 1, 2, 3});
    const MaterialRef material = Material::Create(Shader::Load("Prototype3D/Rendering/HybridIntakeMask"));
    material->Set("_LaneBit", LaneBit(color));
    return parent.CreateChild(std::string("V9 lane-local intake ").append(NameOf(color)))
        .Add<MeshRenderer>(mesh, material);
}

MeshRenderer& BuildDepthQuad(SceneObject& parent) {
    const MaterialRef material = Material::Create(Shader::Load("Prototype3D/Rendering/LikenessReceiverMask"));
    SceneObject& object = parent.CreateChild("Feel receiver depth");
    object.SetLocalScale({Width, Height, 1});
    return object.Add<MeshRenderer>(Mesh::Quad(), material);
}

MaterialRef Receiving(const Material& own, BagColorId color) {
    MaterialRef material = Material::Create(Shader::Load("Prototype3D/Rendering/HybridReceivingBag"), own.Name());
    material->CopyValuesFrom(own);
    // Set after the copy, which could otherwise overwrite it.
    material->Set("_LaneBit", LaneBit(color));
    material->SetRenderQueue(2000);
    return material;
}

MaterialRef DrawnLate(const Material& own) {
    MaterialRef material = own.Copy();
    material->SetRenderQueue(3102);
    return material;
}

} // namespace

ReceiverMask::ReceiverMask(Kind kind, const PilotStage& stage, const ConveyorLane& lane, PilotBag& bag) : bag(bag) {
    const bool intake = kind == Kind::Intake;
    mask = intake ? BuildIntake(stage.Root(), bag.Color) : BuildDepthQuad(stage.Root());
    // Either stands on the mouth, but the quad has its origin in its middle.
    const Vec3 mouth = stage.PointAtDepth(stage.GetLaneScreenPoint(lane, 1), MaskDepth);
    mask->Object().SetPose(intake ? mouth : mouth + stage.ViewUp() * (Height / 2), stage.ViewRotation());

    for (Renderer* renderer : bag.Renderers) {
        // The kept list holds the originals; slots is a copy, so replacing its entries leaves them
        // alone.
        std::vector<MaterialRef> slots = ownMaterials.emplace_back(renderer->Materials());
        for (MaterialRef& slot : slots) slot = intake ? Receiving(*slot, bag.Color) : DrawnLate(*slot);
        renderer->SetMaterials(std::move(slots));
    }
}

// Two masks on one bag would have to end in reverse order, since the second saves the materials
// that the first has put on.
ReceiverMask::~ReceiverMask() {
    if (mask) mask->Object().Destroy();
    if (!bag) return;
    // Lists and renderers are matched by index, so the bag's renderers must keep their number and
    // order while the mask exists.
    for (std::size_t i = 0; i < ownMaterials.size(); ++i) bag->Renderers[i]->SetMaterials(std::move(ownMaterials[i]));
}

} // namespace ostravel
