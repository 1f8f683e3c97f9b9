#pragma once

#include "engine/core/Bounds.h"
#include "engine/render/Drawable.h"

namespace ostravel {

/// What sprite and mesh renderers have in common.
class Renderer : public Drawable {
public:
    const std::vector<MaterialRef>& Materials() const { return materials; }
    void SetMaterials(std::vector<MaterialRef> value) { materials = std::move(value); }
    /// Of the first slot.
    MaterialRef GetMaterial() const { return materials.empty() ? nullptr : materials.front(); }
    void SetMaterial(MaterialRef material);

    /// Values of this renderer alone, which take the place of its materials' and survive a change of material.
    ShaderValues& Overrides() { return overrides; }
    const ShaderValues& Overrides() const { return overrides; }

    virtual Bounds LocalBounds() const = 0;
    /// Also while it is switched off.
    Bounds WorldBounds() const;

protected:
    /// Placed, ordered and overridden as this renderer is.
    DrawItem NewItem() const;

private:
    std::vector<MaterialRef> materials;
    ShaderValues overrides;
};

} // namespace ostravel
