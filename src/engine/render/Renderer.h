#pragma once

#include "engine/core/Bounds.h"
#include "engine/render/Drawable.h"

namespace ostravel {

/// What sprite and mesh renderers have in common.
class Renderer : public Drawable {
public:
    const std::vector<MaterialRef>& Materials() const;
    void SetMaterials(std::vector<MaterialRef> materials);
    /// Of the first slot.
    MaterialRef GetMaterial() const;
    void SetMaterial(MaterialRef material);

    /// Values of this renderer alone, which take the place of its materials' and survive a change of material.
    ShaderValues& Overrides();
    const ShaderValues& Overrides() const;

    virtual Bounds LocalBounds() const = 0;
    /// Also while it is switched off.
    Bounds WorldBounds() const;
};

} // namespace ostravel
