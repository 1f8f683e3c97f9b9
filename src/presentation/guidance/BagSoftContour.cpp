/*
 * Builds the extra renderers that outline a bag and then only restyles or toggles them. Initialize
 * adds up to three shells under each mesh the bag draws: line, optional halo and mask. SetStyle
 * sends colour, edge and pulse phase to the coloured shells, while SetVisible switches all of
 * them, masks included.
 */
#include "presentation/guidance/BagSoftContour.h"

#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "pilot/heap/PilotBag.h"
#include "presentation/guidance/BagContourMeshes.h"

namespace ostravel {
namespace {

constexpr float GoldenAngle = 2.399963f; // radians; no two bags pulse in step
constexpr int ShellOrder = 1890;         // just under the platform's front rim

} // namespace

void BagSoftContour::Initialize(const PilotBag& bag, const MaterialRef& material, const MaterialRef& maskMaterial,
                                const MaterialRef& haloMaterial) {
    // The phase is wrapped to one turn: Id 3 gives 7.2, less 2 Pi, about 0.92. It reaches the
    // shells with the first SetStyle.
    tint.Set("_PulsePhase", Repeat(static_cast<float>(bag.Id) * GoldenAngle, 2 * Pi));
    const auto contourMeshes = BagContourMeshes::Load("Prototype3D/Rendering/DepthContourMeshes");
    for (const Renderer* renderer : bag.Renderers) {
        const auto* surface = dynamic_cast<const MeshRenderer*>(renderer);
        if (!surface || !surface->GetMesh()) continue;
        MeshRef silhouette = contourMeshes ? contourMeshes->Find(surface->GetMesh()) : nullptr;
        // Without a table, or without an entry in it, the bag's own mesh serves with welded
        // normals.
        if (!silhouette) silhouette = BagContourMeshes::WeldedCopy(*surface->GetMesh());
        AddColouredShell(surface->Object(), "Soft free-bag silhouette", silhouette, material);
        if (haloMaterial) AddColouredShell(surface->Object(), "Soft contour halo", silhouette, haloMaterial);
        // Masks every part of the bag's own mesh, though a silhouette has one part: the outline stays off all of it.
        AddShell(surface->Object(), "Visible shell stencil", surface->GetMesh(), maskMaterial);
    }
}

MeshRenderer& BagSoftContour::AddShell(SceneObject& parent, std::string name, const MeshRef& mesh,
                                       const MaterialRef& material) {
    auto& shell = parent.CreateChild(std::move(name)).Add<MeshRenderer>(mesh);
    // One material for each part of the mesh, so that no part goes without.
    shell.SetMaterials(std::vector(mesh->Parts().size(), material));
    // Must agree with `visible`, which starts false: SetVisible returns early when the value does
    // not change.
    shell.SetEnabled(false);
    shells.push_back(&shell);
    return shell;
}

void BagSoftContour::AddColouredShell(SceneObject& parent, std::string name, const MeshRef& mesh,
                                      const MaterialRef& material) {
    MeshRenderer& shell = AddShell(parent, std::move(name), mesh, material);
    shell.SetSortingOrder(ShellOrder);
    colouredShells.push_back(&shell);
}

void BagSoftContour::SetStyle(Color colour, Vec3 edgeDirection, Vec3 origin) {
    color = colour;
    edge = edgeDirection;
    // A direction shorter than about 0.03 counts as none; a zero vector is then sent instead of
    // normalising something close to zero.
    const bool hasEdge = SquaredLength(edge) > 0.001f;
    const bool cool = colour.r < colour.b;
    tint.Set("_Color", colour);
    // The cycle runs only for a colour with more blue than red and without a bright edge, so a
    // warm outline or one that points somewhere keeps its colour.
    tint.Set("_ColourCycle", cool && !hasEdge ? 1.0f : 0.0f);
    tint.Set("_EdgeDirection", Vec4(hasEdge ? Normalized(edge) : Vec3(), 0));
    tint.Set("_EdgeOrigin", Vec4(origin, 0));
    for (MeshRenderer* shell : colouredShells) shell->Overrides().SetAll(tint);
}

void BagSoftContour::SetVisible(bool value) {
    if (std::exchange(visible, value) == value) return;
    for (MeshRenderer* shell : shells) shell->SetEnabled(visible);
}

} // namespace ostravel
