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
};

} // namespace ostravel
