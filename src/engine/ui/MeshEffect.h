#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/ui/UiMesh.h"

namespace ostravel {

/// Changes the mesh of its object's graphic each time that is built. Effects run in the order in which they were added,
/// and never on an empty mesh.
class MeshEffect : public Component {
public:
    virtual void Modify(UiMesh& mesh, const Rect& rect) const = 0;

    void OnEnable() override;
    void OnDisable() override;

protected:
    /// Puts a moved copy behind the mesh for each distance, in one colour that fades with the mesh.
    static void AddShadows(UiMesh& mesh, Color color, std::initializer_list<Vec2> distances);

private:
    void MarkGraphicDirty() const;
};

} // namespace ostravel
