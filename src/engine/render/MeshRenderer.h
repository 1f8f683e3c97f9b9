#pragma once

#include "engine/render/Renderer.h"

namespace ostravel {

/// Draws each part of a mesh with the material of the same slot. Shadows are off until switched on.
class MeshRenderer final : public Renderer {
public:
    explicit MeshRenderer(MeshRef mesh = nullptr, MaterialRef material = nullptr);

    const MeshRef& GetMesh() const;
    void SetMesh(MeshRef mesh);
    bool CastsShadows() const;
    void SetCastsShadows(bool casts);
    void SetReceivesShadows(bool receives);

    Bounds LocalBounds() const override;
    void Submit(const Camera& camera, DrawList& list) override;
};

} // namespace ostravel
