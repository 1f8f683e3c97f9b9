#pragma once

#include "engine/render/Renderer.h"

namespace ostravel {

/// Draws each part of a mesh with the material of the same slot. Shadows are off until switched on.
class MeshRenderer final : public Renderer {
public:
    explicit MeshRenderer(MeshRef mesh = nullptr, MaterialRef material = nullptr);

    const MeshRef& GetMesh() const { return mesh; }
    void SetMesh(MeshRef value) { mesh = std::move(value); }
    bool CastsShadows() const { return castsShadows; }
    void SetCastsShadows(bool casts) { castsShadows = casts; }
    bool ReceivesShadows() const { return receivesShadows; }
    void SetReceivesShadows(bool receives) { receivesShadows = receives; }

    Bounds LocalBounds() const override;
    void Submit(const Camera& camera, DrawList& list) override;

private:
    bool HasOneMaterialThroughout() const;

    MeshRef mesh;
    bool castsShadows = false;
    bool receivesShadows = false;
};

} // namespace ostravel
