#pragma once

#include "engine/physics/Collider.h"
#include "engine/render/Assets.h"

namespace ostravel {

/// Fixed scenery in the shape of a mesh.
class MeshCollider final : public Collider {
public:
    enum class Form {
        ConvexHull,
        Surface, // solid for some way behind each front face, so that nothing sinks in or tunnels through
    };

    MeshCollider(MeshRef mesh, Form form, PhysicsMaterialRef material = nullptr);

    Bounds WorldBounds() const override;
};

} // namespace ostravel
