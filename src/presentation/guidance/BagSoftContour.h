#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/render/Assets.h"
#include "engine/render/ShaderValues.h"
#include "engine/scene/Component.h"

namespace ostravel {

class MeshRenderer;
class PilotBag;

/// A bag's glowing outline, drawn by shells that follow its meshes: a line, a halo around that, and a stencil that
/// keeps both off the bag itself.
class BagSoftContour final : public Component {
public:
    /// Once. Without a halo material there is no halo.
    void Initialize(const PilotBag& bag, const MaterialRef& material, const MaterialRef& maskMaterial,
                    const MaterialRef& haloMaterial);
    /// The side toward `edgeDirection`, as seen from `origin`, is brighter; zero for none.
    void SetStyle(Color colour, Vec3 edgeDirection, Vec3 origin);
    void SetVisible(bool value);

    bool Visible() const { return visible; }
    Vec3 EdgeDirection() const { return edge; }
    Color Tint() const { return color; }

private:
    MeshRenderer& AddShell(SceneObject& parent, std::string name, const MeshRef& mesh, const MaterialRef& material);
    void AddColouredShell(SceneObject& parent, std::string name, const MeshRef& mesh, const MaterialRef& material);

    std::vector<MeshRenderer*> shells; // all below this object
    std::vector<MeshRenderer*> colouredShells;
    ShaderValues tint;
    bool visible = false;
    Vec3 edge;
    Color color;
};

} // namespace ostravel
